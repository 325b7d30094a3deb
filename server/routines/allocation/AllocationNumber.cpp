#include "server/routines/allocation/AllocationNumber.h"

#include <vector>

#include "server/drivers/Counter.h"
#include "server/routines/SqlText.h"

namespace server {

core::Result<long long> DrawAllocationNumber(Connection& db, const std::string& siteID) {
  using R = core::Result<long long>;
  static const SqlText kLargest("SELECT coalesce(max({No_}), 0) FROM {RPPmtAllocation}");
  static const SqlText kUsed(
      "SELECT count(*) FROM {RPPmtAllocation} WHERE {SiteID} = ? AND {CATRSys} = 0 AND "
      "{CA_DetSys} = 0 AND {No_} = ?");
  auto largest = db.Query(kLargest.For(db));
  if (!largest) return R::Failure(largest.Error());
  long long first = largest->rows.empty() ? 1 : largest->rows[0][0].AsInteger() + 1;
  const CounterTable sequence{"PXSequence", "NextNo", {"Name"}};
  const std::vector<SqlValue> name{SqlValue::Text("RPPmtAllocation")};
  // Passes the numbers that rows numbered outside the sequence carry.
  return DrawUnusedCounter(db, sequence, name, first, kUsed.For(db), {SqlValue::Text(siteID)});
}

}  // namespace server
