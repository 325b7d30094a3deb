/*
 * Sets Reprocess_ on an entity's AP rows in PXCalculateUFXLog for the given period and every later
 * one, skipping rows already marked so that repeated calls rewrite nothing.
 */
#include <vector>

#include "server/routines/SqlText.h"
#include "server/routines/ledger/DocumentPosting.h"

namespace server {

Status MarkUnrealisedForReprocessing(Connection& db, const std::string& entityID,
                                     long long periodID) {
  static const SqlText kMark(
      "UPDATE {PXCalculateUFXLog} SET {Reprocess_} = 1 WHERE {AppID} = 'AP' AND {EntityID} = ? "
      "AND {PeriodID} >= ? AND {Reprocess_} <> 1");
  std::vector<SqlValue> at{SqlValue::Text(entityID), SqlValue::Integer(periodID)};
  return db.Execute(kMark.For(db), at);
}

}  // namespace server
