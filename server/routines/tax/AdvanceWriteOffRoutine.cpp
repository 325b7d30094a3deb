// The write-off of advance rests on the database:
//   RP_FixAdvanceDiscrepancy(0, p, e, useAmt, amt, usePct, pct, type, login, item): every
//   advance line (NetAmt above 0) of a posted, non-void document of entity e up to period p
//   whose open rest r is above 0 and within every ticked limit (its home amount at the
//   closing rate of p at most amt; r at most pct percent of the line's NetAmt) gets one
//   purchase invoice of the type in p, dated its last day, for the advance's supplier and
//   currency, without tax, referring to the advance by its number: a line of the advance's
//   item for -r, settled by an advance allocation of r (FromMovt 0), and a line of the
//   write-off item for +r; its approval rows are built as the type's set asks. Gives the
//   number of invoices created; a rest once written off is 0, so a rerun creates none.
//   Refused, writing nothing (error 90): a closed period or one without closing rate, both
//   switches off, a ticked limit of 0, a type that is no self-numbering non-system purchase
//   invoice type of e, an item whose G/L group is not of the write-off kind (X 6).

#include <string>
#include <vector>

#include "server/routines/ClippedText.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/ledger/Money.h"
#include "server/routines/tax/AdjustmentDocument.h"
#include "server/routines/tax/DocumentTypes.h"
#include "server/routines/tax/WriteOffRules.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;
using core::Decimal;

constexpr long long kPurchaseInvoice = 1;
constexpr long long kWriteOffGroup = 6;

R Refused(const std::string& why) {
  return R::Failure("RP_FixAdvanceDiscrepancy: " + why);
}

Status CheckLimits(const tax::WriteOffLimits& limits) {
  if (!limits.byAmount && !limits.byPercent)
    return Status::Failure("neither the amount nor the percentage limit is ticked");
  if (limits.byAmount && limits.amount.IsZero())
    return Status::Failure("the amount limit is ticked with 0");
  if (limits.byPercent && limits.percent.IsZero())
    return Status::Failure("the percentage limit is ticked with 0");
  return Status::Ok();
}

Status CheckWriteOffItem(Connection& db, const std::string& item) {
  static const SqlText kItem(
      "SELECT g.{X} FROM {INItem} i JOIN {INGLGroup} g ON g.{ID} = i.{GL_GroupID} WHERE i.{ItemID} "
      "= ?");
  auto rows = db.Query(kItem.For(db), std::vector<SqlValue>{SqlValue::Text(item)});
  if (!rows) return Status::Failure(rows.Error());
  if (rows->rows.empty() || rows->rows[0][0].AsInteger() != kWriteOffGroup)
    return Status::Failure("the item '" + item + "' is no write-off item");
  return Status::Ok();
}

// One open advance line.
struct AdvanceRest {
  std::string site, trNo, supplier, currency, item;
  long long lineNo = 0;
  Decimal net, rest;
};

// The open advance lines of posted documents of the request's entity up to its period.
core::Result<std::vector<AdvanceRest>> ReadAdvanceRests(Connection& db,
                                                        const tax::WriteOffRequest& request) {
  using A = core::Result<std::vector<AdvanceRest>>;
  static const SqlText kRests(
      "SELECT v.{SiteID}, v.{TRNo}, v.{SuppID}, v.{CurrencyID}, v.{ItemID}, v.{LineNo}, "
      "v.{NetAmt}, v.{Discrepancy} FROM {vAPAdvance} v JOIN {RPTransHdr} h ON h.{SiteID} = "
      "v.{SiteID} AND h.{Sys} = v.{Sys} WHERE v.{EntityID} = ? AND v.{PeriodID} <= ? AND "
      "h.{Posted} = 1 AND v.{NetAmt} > 0 AND v.{Discrepancy} > 0 ORDER BY v.{TRNo}, v.{LineNo}");
  auto rows = db.Query(kRests.For(db), request.Scope());
  if (!rows) return A::Failure(rows.Error());
  std::vector<AdvanceRest> rests;
  for (const SqlRow& row : rows->rows) {
    rests.push_back({ClippedText(row[0]), ClippedText(row[1]), ClippedText(row[2]),
                     ClippedText(row[3]), ClippedText(row[4]), row[5].AsInteger(),
                     row[6].AsDecimal(), row[7].AsDecimal()});
  }
  return A(std::move(rests));
}

Status AddLine(Connection& db, const std::string& site, long long sys, long long lineNo,
               long long period, const std::string& item, const Decimal& amount) {
  static const SqlText kLine(
      "INSERT INTO {RPTransDtl} ({SiteID}, {Sys}, {LineNo}, {TransCode}, {ItemID}, {PeriodID}, "
      "{Qty}, {UnitPrice}, {Taxable}, {TaxAmt}, {NetAmt}) VALUES (?, ?, ?, 1, ?, ?, 1, ?, ?, 0, "
      "?)");
  std::vector<SqlValue> values{SqlValue::Text(site),      SqlValue::Integer(sys),
                               SqlValue::Integer(lineNo), SqlValue::Text(item),
                               SqlValue::Integer(period), SqlValue::Number(amount),
                               SqlValue::Number(amount),  SqlValue::Number(amount)};
  return db.Execute(kLine.For(db), values);
}

R RP_FixAdvanceDiscrepancy(RoutineCall& call) {
  Connection& db = call.connection;
  const tax::WriteOffRequest request = tax::WriteOffRequest::Of(call);
  std::string type = ClippedText(call.Argument(7));
  std::string login = ClippedText(call.Argument(8));
  std::string item = ClippedText(call.Argument(9));
  if (Status s = CheckLimits(request.limits); !s) return Refused(s.Message());
  if (Status s = tax::CheckWriteOffType(db, type, kPurchaseInvoice, request.entity); !s)
    return R::Failure(s.Message());
  if (Status s = CheckWriteOffItem(db, item); !s) return Refused(s.Message());
  auto opened = tax::WriteOffRun::Open(db, request);
  if (!opened) return R::Failure(opened.Error());
  tax::WriteOffRun run = std::move(opened).Value();
  const tax::WriteOffPeriod& period = run.Period();

  auto rests = ReadAdvanceRests(db, request);
  if (!rests) return R::Failure(rests.Error());
  long long created = 0;
  for (const AdvanceRest& r : *rests) {
    if (!run.Takes(r.rest, r.currency, r.net)) continue;
    // The advance's rest leaves on its own item, settled by the advance, and comes back on
    // the write-off item.
    auto fill = [&](long long sys) {
      if (Status s = AddLine(db, r.site, sys, 1, request.period, r.item, -r.rest); !s) return s;
      if (Status s = AddLine(db, r.site, sys, 2, request.period, item, r.rest); !s) return s;
      static const SqlText kSettle(
          "INSERT INTO {RPAdvAllocation} ({SiteID}, {Sys}, {LineNo}, {AdvTrNo}, {AdvLineNo}, "
          "{Amount}, {DateAllocated}, {FromMovt}) VALUES (?, ?, 1, ?, ?, ?, ?, 0)");
      std::vector<SqlValue> settle{SqlValue::Text(r.site),   SqlValue::Integer(sys),
                                   SqlValue::Text(r.trNo),   SqlValue::Integer(r.lineNo),
                                   SqlValue::Number(r.rest), SqlValue::Text(period.end)};
      return db.Execute(kSettle.For(db), settle);
    };
    auto invoice = tax::AddAdjustment(db, {.site = r.site,
                                           .entity = request.entity,
                                           .supplier = r.supplier,
                                           .currency = r.currency,
                                           .type = type,
                                           .date = period.end,
                                           .kind = kPurchaseInvoice,
                                           .period = request.period,
                                           .ratePeriod = period.closingRate,
                                           .taxRatePeriod = period.closingRate,
                                           .manualRef = r.trNo,
                                           .login = login,
                                           .fill = fill});
    if (!invoice) return R::Failure(invoice.Error());
    ++created;
  }
  return R(SqlValue::Integer(created));
}

const RoutineRegistration kFixAdvanceDiscrepancy({
    .name = "RP_FixAdvanceDiscrepancy",
    .parameters = {"Unused", "PeriodID", "EntityID", "UseAmt", "LimitAmt", "UsePct", "LimitPct",
                   "TrType", "LoginID", "ItemID"},
    .body = &RP_FixAdvanceDiscrepancy,
});

}  // namespace
}  // namespace server
