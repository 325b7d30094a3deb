// The check functions the approve actions ask of a document before a tick:
//   RPTrHdr_CheckCC(site, sys): 0 when the cost-centre rows of the document add up to its
//     Taxable for every number of its contra account (a number without rows adds up to
//     0) and for every other number it has rows of; else 1;
//   (RP_ShippingCostAllocation, the shipping-cost check, stands in shipping/);
//   RP_CheckUnapprove(site, sys): 1 when inventory adjustments-in that carry the invoice's
//     shipping cost (Transcode 5, TRManualRef '*RP Shipping Cost', TRManualRef2 the
//     invoice's number) exist and are not void, else 0;
//   AP_ApproveCheckBudgetRemainError(site, sys): '' when every project and item of the
//     document's own lines (those from no order and no receiving) keeps a budget that is
//     not overrun once the document's lines are counted (APOutstandingProjectAmt), else
//     the text naming the first, in line order, and what it has left.
// Pure reads, so that the approve-all run may ask them per document.
#include <string>
#include <vector>

#include "server/routines/ClippedText.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlRoutine.h"
#include "server/routines/SqlText.h"

namespace server::approval {
namespace {

const RoutineRegistration kCheckCC(SqlRoutine({
    .name = "RPTrHdr_CheckCC",
    .parameters = {"SiteID", "Sys"},
    .postgresTypes = {"text", "integer"},
    // A number of the contra account without rows adds up to 0; rows of a number the
    // account does not carry must add up too.
    .query =
        "SELECT CASE WHEN EXISTS (SELECT 1 FROM {RPTransHdr} h JOIN {GLCOACCDTL} d ON "
        "d.{COAID} = h.{COAID} LEFT JOIN {vSumRPCCDtl} s ON s.{SiteID} = h.{SiteID} AND "
        "s.{Sys} = h.{Sys} AND s.{CC_No} = d.{CC_No} WHERE h.{SiteID} = $1 AND h.{Sys} = $2 "
        "AND coalesce(s.{Amount}, 0) <> h.{Taxable}) OR EXISTS (SELECT 1 FROM {RPTRCCDtl} c "
        "JOIN {RPTransHdr} h ON h.{SiteID} = c.{SiteID} AND h.{Sys} = c.{Sys} WHERE "
        "c.{SiteID} = $1 AND c.{Sys} = $2 GROUP BY c.{CC_No}, h.{Taxable} HAVING "
        "sum(c.{Amount}) <> h.{Taxable}) THEN 1 ELSE 0 END",
}));

const RoutineRegistration kCheckUnapprove(SqlRoutine({
    .name = "RP_CheckUnapprove",
    .parameters = {"SiteID", "Sys"},
    .postgresTypes = {"text", "integer"},
    .query =
        "SELECT CASE WHEN EXISTS (SELECT 1 FROM {INTransHdr} i JOIN {RPTransHdr} h ON "
        "h.{TrNo} = i.{TrManualRef2} WHERE h.{SiteID} = $1 AND h.{Sys} = $2 AND i.{Transcode} = 5 "
        "AND i.{TrManualRef} = '*RP Shipping Cost' AND coalesce(i.{Void_}, 0) = 0) THEN 1 ELSE 0 "
        "END",
}));

core::Result<SqlValue> BudgetRemainError(RoutineCall& call) {
  using R = core::Result<SqlValue>;
  Connection& db = call.connection;
  SqlValue site = SqlValue::Text(ClippedText(call.Argument(0)));
  SqlValue sys = SqlValue::Integer(call.Argument(1).AsInteger());
  static const SqlText kBudgeted(
      "SELECT {ProjectID}, {ItemID}, min({LineNo}) FROM {RPTransDtl} WHERE {SiteID} = ? AND "
      "{Sys} = ? AND coalesce({ProjectID}, '') <> '' AND coalesce({OrderNo}, '') = '' AND "
      "coalesce({ShipmentTRNo}, '') = '' GROUP BY {ProjectID}, {ItemID} ORDER BY 3");
  auto budgeted = db.Query(kBudgeted.For(db), std::vector<SqlValue>{site, sys});
  if (!budgeted) return R::Failure(budgeted.Error());
  for (const SqlRow& row : budgeted->rows) {
    std::string project = ClippedText(row[0]);
    std::string item = ClippedText(row[1]);
    // Line 0 leaves no line out: what is left once all of the document's lines count.
    std::vector<SqlValue> arguments{site, sys, SqlValue::Integer(0), SqlValue::Text(project),
                                    SqlValue::Text(item)};
    auto left = RoutineRegistry::Call(db, "APOutstandingProjectAmt", arguments);
    if (!left) return R::Failure(left.Error());
    core::Decimal remaining = left->rows[0][0].AsDecimal();
    if (remaining < core::Decimal()) {
      return R(SqlValue::Text("Access denied !|The budget of project " + project + " for item " +
                              item + " is exceeded.|Remaining budget = " + remaining.ToString(2)));
    }
  }
  return R(SqlValue::Text(""));
}

const RoutineRegistration kBudget({
    .name = "AP_ApproveCheckBudgetRemainError",
    .parameters = {"SiteID", "Sys"},
    .body = &BudgetRemainError,
});

}  // namespace
}  // namespace server::approval
