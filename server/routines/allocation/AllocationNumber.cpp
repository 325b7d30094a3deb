/*
 * Hands out allocation numbers from one database counter that all sites share. Both draws give the
 * counter driver the same counter, the same starting rule and a query for numbers already in use;
 * the single draw tests one number, the block draw a range.
 */
#include "server/routines/allocation/AllocationNumber.h"

#include <vector>

#include "server/drivers/Counter.h"
#include "server/routines/SqlText.h"

namespace server {
namespace {

const CounterTable kSequence{"PXSequence", "NextNo", {"Name"}};
const std::vector<SqlValue> kName{SqlValue::Text("RPPmtAllocation")};

// The sequence's start, once: after the largest number in use.
CounterStart AfterLargest(Connection& db) {
  return [&db]() -> core::Result<long long> {
    static const SqlText kLargest("SELECT coalesce(max({No_}), 0) FROM {RPPmtAllocation}");
    auto largest = db.Query(kLargest.For(db));
    if (!largest) return core::Result<long long>::Failure(largest.Error());
    // coalesce turns an empty table into 0, so the first number is then 1; with 41 as the largest
    // number on any site, the sequence starts at 42.
    return core::Result<long long>(largest->rows.empty() ? 1 : largest->rows[0][0].AsInteger() + 1);
  };
}

}  // namespace

core::Result<long long> DrawAllocationNumber(Connection& db, const std::string& siteID) {
  static const SqlText kUsed(
      "SELECT count(*) FROM {RPPmtAllocation} WHERE {SiteID} = ? AND {CATRSys} = 0 AND "
      "{CA_DetSys} = 0 AND {No_} = ?");
  // Passes the numbers that rows numbered outside the sequence carry.
  return DrawUnusedCounter(db, kSequence, kName, AfterLargest(db), kUsed.For(db),
                           {SqlValue::Text(siteID)});
}

core::Result<std::vector<long long>> DrawAllocationNumbers(Connection& db,
                                                           const std::string& siteID,
                                                           long long count) {
  static const SqlText kUsed(
      "SELECT {No_} FROM {RPPmtAllocation} WHERE {SiteID} = ? AND {CATRSys} = 0 AND "
      "{CA_DetSys} = 0 AND {No_} BETWEEN ? AND ?");
  // The site fills only the first placeholder; the two ends of the range are left to the draw.
  return DrawUnusedCounters(db, kSequence, kName, count, AfterLargest(db), kUsed.For(db),
                            {SqlValue::Text(siteID)});
}

}  // namespace server
