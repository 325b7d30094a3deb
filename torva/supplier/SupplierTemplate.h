#pragma once
// The template of a new supplier that a user keeps with the supplier form's "Save as
// Default": 41 of the supplier's values, under their keys in five sections, kept per login
// in the preserved store when the company setting QEV_UserLimited is 1, else in ".\AP.INI"
// (the home is chosen at every save, load and clearing). The supplier list clears it when
// it closes. Runs on the calling thread, for GLO:CurrentLogin, on the APSupplier buffer.

#include <string_view>

#include "platform/quarn/records/AP.h"

namespace torva {

// Writes the supplier's values as the template.
void SaveSupplierTemplate(const quarn::APSupplier& supplier);
// Reads the template into the supplier: from the preserved store a key never saved leaves
// the value as it is, from the INI file it reads as blank (a number as 0).
void LoadSupplierTemplate(quarn::APSupplier& supplier);
// Writes every key empty, and "BlockPurchase" of section "ID" too, which the form never
// writes.
void ClearSupplierTemplate();

}  // namespace torva
