#pragma once
// The module's table of exported procedures. Each exported procedure registers itself
// while the library loads; the host reads the table through TorvaExportTable().

#include <span>
#include <string>
#include <string_view>

#include "platform/core/Exports.h"
#include "platform/core/FieldTypes.h"

namespace torva {

core::ExportTable& ModuleExports();

// A static object of this type in a procedure's file adds the procedure to the table.
struct ExportRegistration {
  ExportRegistration(std::string name, std::string signature, core::ProcedureEntry entry);
};

// Entry points of the usual shapes: a window procedure without parameters ("()"), one
// taking a text ("(STRING)"), and one taking a short ("(SHORT)").
template <void (*Procedure)()>
core::ProcedureValue ExportedWindow(std::span<const core::ProcedureValue> /*arguments*/) {
  Procedure();
  return {};
}
template <void (*Procedure)(std::string_view)>
core::ProcedureValue ExportedTextWindow(std::span<const core::ProcedureValue> arguments) {
  Procedure(core::TextArgument(arguments, 0));
  return {};
}
template <void (*Procedure)(core::SHORT)>
core::ProcedureValue ExportedShortWindow(std::span<const core::ProcedureValue> arguments) {
  Procedure(static_cast<core::SHORT>(core::NumberArgument(arguments, 0)));
  return {};
}

// Calls an exported procedure of the module by its name, as the suite's procedures call
// one another; a name the table lacks calls nothing and answers no value.
core::ProcedureValue CallExported(std::string_view name,
                                  std::span<const core::ProcedureValue> arguments = {});

}  // namespace torva

extern "C" const core::ExportTable* TorvaExportTable();
