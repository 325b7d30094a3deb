#pragma once
// The cash and bank module's (KASTO's) browses that the module opens as lookups. They
// stand here, beside the data module's own windows, because they read the suite's cash
// tables through the data module's record layouts. Each leaves the chosen row in its
// table's record buffer and the outcome in GlobalResponse (1 chosen, 2 not chosen). Run
// on the calling thread, with the request in GlobalRequest (4).

#include <string_view>

namespace quarn {

// The check book of a bank account (its COAID given as text), every entry with its
// status: the choice in the CA_CHECKBOOK buffer (CACB:CheckNo). A text that is no
// account number shows no entries.
void MM_CHECKBOOK(std::string_view bankAccount);

}  // namespace quarn
