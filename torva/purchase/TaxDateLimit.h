#pragma once
// The latest tax invoice date a purchase invoice may carry: the last day of the month
// after the month of its base date (the earliest receiving that names the invoice, else
// the invoice's own date). Shared by the header form's tax-date rule and the invoicing
// process. Plain function; thread-safe.

#include "platform/core/Date.h"

namespace torva {

// For 15-01-2020 the limit is 29-02-2020; an empty date gives an empty limit.
core::Date TaxDateLimit(core::Date base);

}  // namespace torva
