#pragma once
// The automatic supplier code: whether the suite numbers suppliers itself (the scheme row
// "APSupplier" of PXSetupAutomaticID says Autonumber 1), and the drawing of a new code by
// the database (PXGetNewMasterID) from what the new supplier's form holds. Runs on the
// calling thread.

#include <optional>
#include <string>

#include "platform/quarn/records/AP.h"

namespace torva {

// A failed query shows its "File Error" box and counts as no automatic numbering.
bool SuppliersNumberedAutomatically();

// The drawn code; nothing when the query failed (its "File Error" box has been shown).
std::optional<std::string> DrawSupplierCode(const quarn::APSupplier& supplier);

}  // namespace torva
