#pragma once
// "Delete Tax Adjustment" of the AP document forms (the purchase invoice, the purchase
// return): the database deletes the document's tax adjustments unless one of them, or a
// document bound to them, stops it, and names that document; each form words its own
// refusals. Uses the calling thread's pass-through.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"

namespace torva {

// The database's answer: the kind of the document that stops the deletion (32, 11, 2)
// with its number, or kind 0 when the adjustments went.
struct TaxAdjustmentAnswer {
  core::LONG kind = 0;
  std::string number;
};

// Sends the deletion for the document number; nothing when the answer could not be read
// (the driver's message shown), and then nothing may be taken as deleted.
std::optional<TaxAdjustmentAnswer> DeleteTaxAdjustmentsOf(std::string_view trNo);

// "Error: Cannot delete Tax Adjustment.|" and the reason, under "Delete Tax Adjustment".
void RefuseTaxAdjustmentDeletion(const std::string& reason);

}  // namespace torva
