#pragma once
// What the creation of payments from a run offers and what the payment itself accepts,
// written once: the rounding lists a payment's difference may go to and the purchase
// returns a Return payment may allocate. Each is a condition in the names-in-braces form
// of SqlText over the aliases given, with '?' marks whose values come, in their order,
// from the function beside it. The lookups of the creation of payments filter their lists
// by these texts and AP_PaidCollRun checks a request by them, so that the payment takes
// exactly what the lookups offer. Stateless; thread-safe.

#include <string>
#include <string_view>
#include <vector>

#include "server/drivers/SqlValue.h"

namespace server::payrun {

// A contra-account list (alias `list`, CAContraAccList) on its account (alias `account`,
// GLCOA) that takes the rounding of a payment in a currency for an entity: a difference
// list (connection type 0) on the entity's rounding account, a system account of kind 9,
// fixed to the currency or to none, neither list nor account blocked (an account without
// the flag counts as unblocked); where counter
// accounts are limited to the login (QEV_CounterAcc_UserLimited 1) an account of an
// entity of the login, and with a setting other than 0 or 1 none at all.
std::string OfferedRoundingList(std::string_view list, std::string_view account);
std::vector<SqlValue> OfferedRoundingListValues(std::string_view currency, std::string_view entity,
                                                long long loginLimited, std::string_view login);

// A purchase return of VPaymentAllocated (alias `returns`) of the run's site and entity,
// the supplier and the currency, with something open (above or below 0).
std::string OfferedReturn(std::string_view returns);
std::vector<SqlValue> OfferedReturnValues(std::string_view site, std::string_view entity,
                                          std::string_view supplier, std::string_view currency);

}  // namespace server::payrun
