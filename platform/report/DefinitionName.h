#pragma once
// The definition a report file name stands for. The database names report files as the
// suite's engine knew them ("AP_PurchaseInvoice.rpt", maybe blank-padded, maybe with a
// folder such as "\\server\reports\" or "C:\Reports\"); the definition is the file's
// name without folder and without ".rpt", read from AP_PurchaseInvoice.json. Only the
// last part of the name counts, so a name from the database never leads out of the
// folder of definitions. Stateless; thread-safe.

#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace report {

// "AP_PurchaseInvoice.rpt" -> "AP_PurchaseInvoice". Letters, digits, blanks, '_', '-'
// and '.' are allowed; an empty name, or one that starts with '.', is an error.
core::Result<std::string> DefinitionName(std::string_view reportFile);

}  // namespace report
