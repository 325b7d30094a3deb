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
  // Passes the numbers that rows numbered outside the sequence carry; each pass raises
  // the sequence, so the loop ends after at most as many passes as there are such rows.
  while (true) {
    auto drawn = DrawCounter(db, sequence, name, first);
    if (!drawn) return R::Failure(drawn.Error());
    auto used = db.Query(kUsed.For(db),
                         std::vector<SqlValue>{SqlValue::Text(siteID), SqlValue::Integer(*drawn)});
    if (!used) return R::Failure(used.Error());
    if (used->rows.empty() || used->rows[0][0].AsInteger() == 0) return R(*drawn);
  }
}

}  // namespace server
