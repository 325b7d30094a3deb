/*
 * Builds one query for the latest matching run and returns the last two characters of its OrderNo
 * as a number.
 */
#include "torva/payrun/RunCounter.h"

#include <string>

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/SqlPassThrough.h"

namespace torva {

std::optional<core::LONG> NewestRunCounter(std::string_view entity, std::string_view site, core::Date date,
                            std::optional<core::LONG> except) {
  std::string sql =
      "Select first cast(right(OrderNo,2) as smallint) from DBA.APCollection where EntityID='" +
      core::SqlEscape(core::Clip(entity)) + "' and SiteID='" + core::SqlEscape(core::Clip(site)) +
      "' and CollectionDate='" + date.ToIso();
  // The date literal is still open here, so each branch must close its quote.
  if (except) sql += "' and Sys <> " + std::to_string(*except);
  else sql += "'";
  sql += " order by Sys desc";
  return quarn::AskCount(sql);
}

}  // namespace torva
