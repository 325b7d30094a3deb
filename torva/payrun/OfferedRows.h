#pragma once
// The database's conditions of what a payment may take (server/routines/payrun/
// PaymentRunOffers.h) as the lookups of the creation of payments filter their lists by
// them: each name in braces written as the module's filter texts quote a column, so that
// the dialect layer spells it for the engine. Stateless; thread-safe.

#include <string>
#include <string_view>

namespace torva {

std::string ListCondition(std::string_view braced);

}  // namespace torva
