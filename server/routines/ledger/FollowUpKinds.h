#pragma once
// The kinds of work the guards of the AP documents leave for the end of the writing
// transaction, as the follow-up queue names them.

#include <string_view>

namespace server::followup {

// Post a document of a system type that has just become approved (Target unused).
inline constexpr std::string_view kPostSystemDocument = "POST";
// Without journals: book the document on its supplier's balance (Target 1) or take it
// off again (Target 0), as its Posted flag changed.
inline constexpr std::string_view kSupplierBalance = "SUBLEDGER";

}  // namespace server::followup
