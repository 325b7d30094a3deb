#pragma once
// Draws the next document number of a type in a period, from the type and counter rows
// of one family of types (NumberingTables): the clipped type code, the sequence set of
// the type's numbering method, and the counter zero-filled to its width. The counter row
// is raised in one statement, so that two clerks drawing at the same moment never get
// the same number; a number that cannot be drawn is an empty text, with a message where
// the user must act. Runs on the calling thread, with its record buffers and UI driver.

#include <span>
#include <string>
#include <string_view>

#include "platform/core/Exports.h"
#include "platform/core/FieldTypes.h"
#include "torva/frame/NumberingTables.h"

namespace torva {

// The longest number a document can carry (RPT:TrNo).
inline constexpr size_t kDocumentNumberLength = 15;

std::string DrawNewNumber(const NumberingTables& tables, std::string_view type, core::LONG period);

// The export table's entry of a new-number function: the type and the period in, the
// number out.
inline constexpr const char* kNewNumberSignature = "(STRING,LONG),STRING";
template <std::string (*Function)(std::string_view, core::LONG)>
core::ProcedureValue ExportedNewNumber(std::span<const core::ProcedureValue> arguments) {
  return Function(core::TextArgument(arguments, 0),
                  static_cast<core::LONG>(core::NumberArgument(arguments, 1)));
}

}  // namespace torva
