// The demo's credit adjustments on the account analysed by cost centres, split as a
// clerk splits them through the choice window: per cost-centre number the work rows made
// by the database, the IDs marked (purchasing and operations of the departments, the
// Jakarta office), the taxable amount prorated over them and copied to the document's
// lines, the work rows removed. Only documents still open to change are split: a posted
// journal never lacks the split it would have carried.

#include <string>
#include <vector>

#include "demo/DemoAccounts.h"
#include "demo/DemoFacts.h"
#include "demo/DemoWriters.h"
#include "server/Database.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"

namespace demo {
namespace {

using server::SqlValue;

constexpr std::string_view kSplitAccount = "6-1200";
// The documents split, at the most: enough to open, few enough to read.
constexpr size_t kSplitDocuments = 3;

struct Share {
  core::LONG number;
  std::vector<std::string> ids;
};

const Share kShares[] = {{1, {"PUR", "OPS"}}, {2, {"JKT"}}};

server::Status Call(server::Connection& c, const char* routine, std::vector<SqlValue> arguments) {
  auto called = server::RoutineRegistry::Call(c, routine, arguments);
  if (!called) return server::Status::Failure(std::string("the demo split: ") + called.Error());
  return server::Status::Ok();
}

server::Status Split(server::Connection& c, const SqlValue& site, const SqlValue& sys,
                     const SqlValue& ratePeriod) {
  static const server::SqlText kMark(
      "UPDATE {PXTempCCID} SET {Selected} = 1 WHERE {SiteID} = ? AND {Sys} = ? AND {LineNo} = 0 "
      "AND {Module} = 'RP' AND {CC_No} = ? AND {CC_ID} = ?");
  static const server::SqlText kClear(
      "DELETE FROM {PXTempCCID} WHERE {SiteID} = ? AND {Sys} = ? AND {Module} = 'RP'");
  for (const Share& share : kShares) {
    SqlValue number = SqlValue::Integer(share.number);
    std::vector<SqlValue> work{site, sys, SqlValue::Integer(0), SqlValue::Text("RP"), number};
    if (server::Status s = Call(c, "PX_InsCCIDTemp", work); !s) return s;
    for (const std::string& id : share.ids) {
      if (server::Status s =
              c.Execute(kMark.For(c), std::vector<SqlValue>{site, sys, number, SqlValue::Text(id)});
          !s) {
        return s;
      }
    }
    std::vector<SqlValue> prorate = work;
    prorate.push_back(ratePeriod);
    if (server::Status s = Call(c, "PX_ProrateCCID", prorate); !s) return s;
    if (server::Status s = Call(c, "PX_CopyCCID", work); !s) return s;
  }
  return c.Execute(kClear.For(c), std::vector<SqlValue>{site, sys});
}

}  // namespace

server::Status WriteCostCentreSplits() {
  auto db = server::Database::Open();
  if (!db) return server::Status::Failure(db.Error());
  server::Connection& c = **db;
  static const server::SqlText kOpen(
      "SELECT {SiteID}, {Sys}, {XRPeriod} FROM {RPTransHdr} WHERE {TransCode} = 11 AND {COAID} = ? "
      "AND {Posted} = 0 AND {Void_} = 0 ORDER BY {SiteID}, {Sys}");
  auto open =
      c.Query(kOpen.For(c),
              std::vector<SqlValue>{SqlValue::Integer(AccountID(kEntities[0], kSplitAccount))});
  if (!open) return server::Status::Failure(open.Error());
  size_t split = 0;
  for (const server::SqlRow& document : open->rows) {
    if (split++ == kSplitDocuments) break;
    if (server::Status s = Split(c, document[0], document[1], document[2]); !s) return s;
  }
  return server::Status::Ok();
}

}  // namespace demo
