#pragma once
// What the opening forms ask of a supplier and of its terms of payment: a supplier the
// login may book to (known, not blocked for A/P, of a group A within the login's range),
// both when it is typed and again when OK stores the document, and the days of a terms
// code as the terms master keeps them. Use the thread's APSupplier and PXTopid buffers.

#include <string_view>

#include "platform/core/FieldTypes.h"

namespace torva {

// Reads the supplier into the APSupplier buffer; true when the login may book to it.
bool SupplierOpenToLogin(std::string_view suppID);

// The days of the terms (PXTopid), read into the PXTopid buffer; 0 for a code the master
// lacks, never the code itself read as a number.
core::SHORT TermsDays(std::string_view topID);

}  // namespace torva
