/*
 * Sets the Posted flag of the one document with the given site and sys, to whatever value the
 * caller passes, without checking its present state.
 */
#include <vector>

#include "server/routines/SqlText.h"
#include "server/routines/ledger/DocumentPosting.h"

namespace server {

Status SetPosted(Connection& db, const std::string& siteID, long long sys, int posted) {
  static const SqlText kSet("UPDATE {RPTransHdr} SET {Posted} = ? WHERE {SiteID} = ? AND {Sys} = ?");
  // In the order of the question marks: the flag first, then the key.
  std::vector<SqlValue> values{SqlValue::Integer(posted), SqlValue::Text(siteID),
                               SqlValue::Integer(sys)};
  return db.Execute(kSet.For(db), values);
}

}  // namespace server
