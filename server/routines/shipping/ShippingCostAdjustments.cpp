/*
 * Turns a queued follow-up entry into adjustment rows in INTransHdr and INTransDtl, or voids those
 * rows again. CarryShippingCost, registered at the end under the SHIPCOST kind, reads the
 * invoice's number and approval first and then takes one of two paths. For an unapproved invoice
 * it issues a single void statement; for an approved one it looks for live adjustments, asks
 * PlanShippingCost for the amounts and hands each receiving to WriteAdjustment. The first failure
 * is returned at once, and rows written before it are left to the caller's transaction.
 */
#include "server/routines/shipping/ShippingCostAdjustments.h"

#include <cstdio>
#include <string>
#include <vector>

#include "server/routines/ClippedText.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/shipping/ShippingCostPlan.h"

namespace server::shipping {
namespace {

const SqlText kInvoice(
    "SELECT {TrNo}, {Approved} FROM {RPTransHdr} WHERE {SiteID} = ? AND {Sys} = ?");
// Posted is not tested here, so a posted adjustment counts as live too: an invoice that is
// approved again while its posted adjustments stand gets no second set.
const SqlText kLive(
    "SELECT 1 FROM {INTransHdr} WHERE {Transcode} = 5 AND {TrManualRef} = ? AND "
    "{TrManualRef2} = ? AND {Void_} = 0");
const SqlText kVoidUnposted(
    "UPDATE {INTransHdr} SET {Void_} = 1 WHERE {Transcode} = 5 AND {TrManualRef} = ? AND "
    "{TrManualRef2} = ? AND {Posted} = 0 AND {Void_} = 0");
const SqlText kNextSys("SELECT coalesce(max({Sys}), 0) + 1 FROM {INTransHdr} WHERE {SiteID} = ?");
// The adjustment takes the invoice's period, entity and date, and the receiving's
// supplier; it counts in the home currency.
const SqlText kAddHeader(
    "INSERT INTO {INTransHdr} ({SiteID}, {Sys}, {PeriodID}, {EntityID}, {TrNo}, {TrManualRef}, "
    "{TrManualRef2}, {TrDate}, {Transcode}, {Approved}, {SuppID}, {Posted}, {CurrencyID}, "
    "{NetAmt}, {Void_}) SELECT ?, ?, h.{PeriodID}, h.{EntityID}, ?, ?, h.{TrNo}, h.{TrDate}, 5, 1, "
    "?, 0, rtrim(c.{Value}), ?, 0 FROM {RPTransHdr} h LEFT JOIN {PXConfig} c ON c.{Name} = "
    "'HomeCurrency' AND c.{Scope1} = 'G' AND c.{Scope2} = 'G' WHERE h.{SiteID} = ? AND h.{Sys} = ?");
const SqlText kAddLine(
    "INSERT INTO {INTransDtl} ({SiteID}, {Sys}, {LineNo}, {ItemID}, {LineType}, {UnitID}, "
    "{LocationID}, {NetAmt}, {GrossAmt}) VALUES (?, ?, ?, ?, 'N', ?, ?, ?, ?)");

// The adjustment's number: "SC" and its Sys at its site.
std::string AdjustmentNumber(long long sys) {
  char number[16];
  // Pads to eight digits, so Sys 42 gives SC00000042; the buffer has room for 13 digits beside the
  // prefix and the terminator.
  std::snprintf(number, sizeof number, "SC%08lld", sys);
  return number;
}

Status WriteAdjustment(Connection& db, const FollowUp& invoice, const ReceivingShippingCost& cost) {
  std::vector<SqlValue> site{SqlValue::Text(cost.siteID)};
  // The key is read anew for each adjustment, after the one before it was inserted: two receivings
  // at a site whose largest Sys is 10 get 11 and 12.
  auto next = db.Query(kNextSys.For(db), site);
  if (!next) return Status::Failure(next.Error());
  long long sys = next->rows[0][0].AsInteger();
  // The values follow the placeholders of kAddHeader in order. The site comes from the receiving
  // and may differ from the invoice's, which is why the invoice's own key is passed last, to find
  // the row that the SELECT copies from.
  std::vector<SqlValue> header{SqlValue::Text(cost.siteID),
                               SqlValue::Integer(sys),
                               SqlValue::Text(AdjustmentNumber(sys)),
                               SqlValue::Text(std::string(kShippingCostReference)),
                               SqlValue::Text(cost.suppID),
                               SqlValue::Number(cost.Total()),
                               SqlValue::Text(invoice.siteID),
                               SqlValue::Integer(invoice.sys)};
  if (Status s = db.Execute(kAddHeader.For(db), header); !s) return s;
  long long lineNo = 0;
  for (const ReceivingLineShare& line : cost.lines) {
    std::vector<SqlValue> values{SqlValue::Text(cost.siteID), SqlValue::Integer(sys),
                                 SqlValue::Integer(++lineNo), SqlValue::Text(line.itemID),
                                 SqlValue::Text(line.unitID), SqlValue::Text(line.locationID),
                                 SqlValue::Number(line.amount), SqlValue::Number(line.amount)};
    if (Status s = db.Execute(kAddLine.For(db), values); !s) return s;
  }
  return Status::Ok();
}

std::string CheckText(ShippingCostCheck check) {
  switch (check) {
    case ShippingCostCheck::kIncompleteAllocation: return "its cost allocation is incomplete";
    case ShippingCostCheck::kNoShippingCostMaster: return "its entity has no shipping cost set up";
    case ShippingCostCheck::kNoItemWeight: return "an item of the receiving has no weight";
    case ShippingCostCheck::kNoItemVolume: return "an item of the receiving has no volume";
    case ShippingCostCheck::kComplete: break;
  }
  return "";
}

Status CarryShippingCost(Connection& db, const FollowUp& work) {
  auto invoice = db.Query(kInvoice.For(db), std::vector<SqlValue>{SqlValue::Text(work.siteID),
                                                                  SqlValue::Integer(work.sys)});
  if (!invoice) return Status::Failure(invoice.Error());
  // An invoice that no longer exists has nothing to carry, which counts as success.
  if (invoice->rows.empty()) return Status::Ok();
  std::string trNo = ClippedText(invoice->rows[0][0]);
  std::vector<SqlValue> reference{SqlValue::Text(std::string(kShippingCostReference)),
                                  SqlValue::Text(trNo)};
  // The void and the live check below find the adjustments by the same pair of references, so both
  // depend on the invoice's number staying as it was when they were written.
  if (invoice->rows[0][1].AsInteger() != 1) return db.Execute(kVoidUnposted.For(db), reference);

  auto live = db.Query(kLive.For(db), reference);
  if (!live) return Status::Failure(live.Error());
  if (!live->rows.empty()) return Status::Ok();
  auto plan = PlanShippingCost(db, work.siteID, work.sys, ShippingCostSpread::kWithAmounts);
  if (!plan) return Status::Failure("Invoice " + trNo + ": " + plan.Error());
  if (plan->check != ShippingCostCheck::kComplete) {
    return Status::Failure("Invoice " + trNo + " cannot be approved: " + CheckText(plan->check));
  }
  for (const ReceivingShippingCost& cost : plan->receivings) {
    if (Status s = WriteAdjustment(db, work, cost); !s) return s;
  }
  return Status::Ok();
}

const FollowUpRegistration kCarry({std::string(kShippingCostFollowUp), &CarryShippingCost});

}  // namespace
}  // namespace server::shipping
