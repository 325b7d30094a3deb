/*
 * Builds SQL conditions as text and, separately, the values for their marks. A caller pastes the
 * condition into its own WHERE clause and binds the values in the same place among its own, so a
 * mark added, removed or moved in a condition needs the same change in the function that lists its
 * values.
 */
#include "server/routines/payrun/PaymentRunOffers.h"

namespace server::payrun {

std::string OfferedRoundingList(std::string_view list, std::string_view account) {
  std::string c(list), g(account);
  // The aliases go into the text as they stand and must be fixed names from the code; data goes
  // through the marks only.
  return c + ".{ConnType} = 0 AND ((" + g + ".{FixedCcy} = 1 AND " + g + ".{CurrencyID} = ?) OR " +
         g + ".{FixedCcy} = 0) AND " + c + ".{Blocked_} = 0 AND coalesce(" + g +
         ".{Blocked}, 0) = 0 AND " + g + ".{SystemAcc_} = 9 AND " + g + ".{EntityID} = ? AND " + g +
         ".{COAID} = (SELECT e.{RoundingAcc} FROM {PXEntity} e WHERE e.{EntityID} = ?) AND (? = 0 "
         "OR (? = 1 AND EXISTS (SELECT 1 FROM {LoginEntities} l WHERE l.{EntityID} = " +
         g + ".{EntityID} AND l.{LoginID} = ?)))";
}

std::vector<SqlValue> OfferedRoundingListValues(std::string_view currency, std::string_view entity,
                                                long long loginLimited, std::string_view login) {
  // Six values for six marks: the entity is compared with the account and again in the subquery,
  // and the login setting is tested once for 0 and once for 1.
  return {SqlValue::Text(std::string(currency)), SqlValue::Text(std::string(entity)),
          SqlValue::Text(std::string(entity)),   SqlValue::Integer(loginLimited),
          SqlValue::Integer(loginLimited),       SqlValue::Text(std::string(login))};
}

std::string OfferedReturn(std::string_view returns) {
  std::string r(returns);
  // A return open below 0 passes here, but AllocateReturn then finds no amount that is both above
  // 0 and within it.
  return r + ".{SiteID} = ? AND " + r + ".{EntityID} = ? AND " + r + ".{Transcode} = 2 AND " + r +
         ".{SuppID} = ? AND " + r + ".{CurrencyID} = ? AND " + r + ".{Discrepancy} <> 0";
}

std::vector<SqlValue> OfferedReturnValues(std::string_view site, std::string_view entity,
                                          std::string_view supplier, std::string_view currency) {
  return {SqlValue::Text(std::string(site)), SqlValue::Text(std::string(entity)),
          SqlValue::Text(std::string(supplier)), SqlValue::Text(std::string(currency))};
}

}  // namespace server::payrun
