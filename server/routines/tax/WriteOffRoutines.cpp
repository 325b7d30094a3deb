// The write-off of payment rounding on the database:
//   RP_FixDiscrepancy(0, p, e, useAmt, amt, usePct, pct, db, cr, coa, login, unpaid): for
//   entity e up to period p, every open rest of a posted, non-void document of the ledger
//   that has allocations (or none, when unpaid = 1) and lies within every ticked limit
//   (its home amount at the closing rate of p at most amt; its share of the document's
//   net amount at most pct percent) gets one adjustment in its currency on the contra
//   account coa, dated the last day of p at the closing rate of p, allocated to it with
//   FromMovt 2: a debit adjustment (type db) takes up the rest of an invoice instalment,
//   and a payer's unallocated rest is allocated to a credit adjustment (type cr). Gives
//   the number of adjustments created. The types must be the entity's (or every entity's)
//   own debit and credit types that number themselves and are no system types, and the
//   contra account an open, non-system account of e; p must be open and have its closing
//   rate. Any refusal writes nothing (error 90).

#include <string>
#include <vector>

#include "server/routines/ClippedText.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/allocation/AllocationNumber.h"
#include "server/routines/ledger/Money.h"
#include "server/routines/tax/AdjustmentDocument.h"
#include "server/routines/tax/DocumentTypes.h"
#include "server/routines/tax/WriteOffRules.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;
using core::Decimal;

Status CheckContraAccount(Connection& db, long long account, const std::string& entity) {
  static const SqlText kAccount(
      "SELECT 1 FROM {GLCOA} WHERE {COAID} = ? AND {EntityID} = ? AND coalesce({Blocked}, 0) <> 1 "
      "AND "
      "{SystemAcc_} = 0");
  std::vector<SqlValue> key{SqlValue::Integer(account), SqlValue::Text(entity)};
  auto rows = db.Query(kAccount.For(db), key);
  if (!rows) return Status::Failure(rows.Error());
  if (rows->rows.empty())
    return Status::Failure("The write-off's contra account " + std::to_string(account) +
                           " is not valid for entity " + entity);
  return Status::Ok();
}

// One open rest: the document that has it (for a rest of an instalment, the instalment).
struct Rest {
  std::string site, trNo, supplier, currency;
  long long sys = 0, instalment = 0;
  Decimal rest, net;
};

Status Allocate(Connection& db, const std::string& payerSite, const std::string& payerNo,
                const std::string& site, long long sys, long long instalment, const Decimal& amount,
                const std::string& date) {
  auto number = DrawAllocationNumber(db, payerSite);
  if (!number) return Status::Failure(number.Error());
  static const SqlText kAllocate(
      "INSERT INTO {RPPmtAllocation} ({SiteID}, {CATRSys}, {CA_DetSys}, {No_}, {TrNo}, {TrDate}, "
      "{SchSiteID}, {SchSys}, {SchNo_}, {Amount}, {DateAllocated}, {FromMovt}) VALUES (?, 0, 0, ?, "
      "?, ?, ?, ?, ?, ?, ?, 2)");
  std::vector<SqlValue> values{
      SqlValue::Text(payerSite),     SqlValue::Integer(*number), SqlValue::Text(payerNo),
      SqlValue::Text(date),          SqlValue::Text(site),       SqlValue::Integer(sys),
      SqlValue::Integer(instalment), SqlValue::Number(amount),   SqlValue::Text(date)};
  return db.Execute(kAllocate.For(db), values);
}

R RP_FixDiscrepancy(RoutineCall& call) {
  const tax::WriteOffRequest request = tax::WriteOffRequest::Of(call);
  std::string debitType = ClippedText(call.Argument(7));
  std::string creditType = ClippedText(call.Argument(8));
  long long contra = call.Argument(9).AsInteger();
  std::string login = ClippedText(call.Argument(10));
  bool withUnpaid = call.Argument(11).AsInteger() == 1;
  Connection& db = call.connection;
  if (Status s = tax::CheckWriteOffType(db, debitType, 32, request.entity); !s)
    return R::Failure(s.Message());
  if (Status s = tax::CheckWriteOffType(db, creditType, 11, request.entity); !s)
    return R::Failure(s.Message());
  if (Status s = CheckContraAccount(db, contra, request.entity); !s) return R::Failure(s.Message());
  auto opened = tax::WriteOffRun::Open(db, request);
  if (!opened) return R::Failure(opened.Error());
  tax::WriteOffRun run = std::move(opened).Value();
  const tax::WriteOffPeriod& period = run.Period();

  // The open instalments of the ledger's invoices and credit adjustments.
  static const SqlText kInstalments(
      "SELECT v.{SiteID}, v.{Sys}, v.{No_}, v.{TRNo}, v.{SuppID}, v.{CurrencyID}, v.{Discrepancy}, "
      "v.{NetAmt}, v.{AmtPaid} FROM {vInvoiceToPay} v JOIN {RPTransHdr} h ON h.{SiteID} = "
      "v.{SiteID} "
      "AND h.{Sys} = v.{Sys} WHERE v.{EntityID} = ? AND v.{PeriodID} <= ? AND h.{Posted} = 1 AND "
      "v.{Discrepancy} > 0 ORDER BY v.{TRNo}, v.{No_}");
  // The payers' unallocated rests.
  static const SqlText kPayers(
      "SELECT h.{SiteID}, h.{Sys}, h.{TrNo}, h.{SuppID}, h.{CurrencyID}, h.{NetAmt}, "
      "coalesce((SELECT sum(a.{Amount}) FROM {RPPmtAllocation} a WHERE a.{TrNo} = h.{TrNo}), 0) "
      "FROM {RPTransHdr} h WHERE h.{EntityID} = ? AND h.{PeriodID} <= ? AND h.{Posted} = 1 AND "
      "h.{Void_} = 0 AND h.{TransCode} IN (2, 12, 32) ORDER BY h.{TrNo}");
  std::vector<SqlValue> scope = request.Scope();
  auto instalments = db.Query(kInstalments.For(db), scope);
  if (!instalments) return R::Failure(instalments.Error());
  auto payers = db.Query(kPayers.For(db), scope);
  if (!payers) return R::Failure(payers.Error());

  auto withinLimits = [&](const Rest& r) { return run.Takes(r.rest, r.currency, r.net); };
  auto adjustment = [&](const Rest& r, long long kind) {
    return tax::NewAdjustment{.site = r.site,
                              .entity = request.entity,
                              .supplier = r.supplier,
                              .currency = r.currency,
                              .type = kind == 32 ? debitType : creditType,
                              .date = period.end,
                              .kind = kind,
                              .period = request.period,
                              .ratePeriod = period.closingRate,
                              .taxRatePeriod = period.closingRate,
                              .contraAccount = contra,
                              .amount = r.rest,
                              .manualRef = r.trNo,
                              .manualRef2 = "",
                              .remarks = "",
                              .login = login};
  };
  long long created = 0;
  for (const SqlRow& row : instalments->rows) {
    Rest r{ClippedText(row[0]), ClippedText(row[3]), ClippedText(row[4]), ClippedText(row[5]),
           row[1].AsInteger(),  row[2].AsInteger(),  row[6].AsDecimal(),  row[7].AsDecimal()};
    bool paidSome = !row[8].AsDecimal().IsZero();
    if ((!paidSome && !withUnpaid) || !withinLimits(r)) continue;
    auto added = tax::AddAdjustment(db, adjustment(r, 32));
    if (!added) return R::Failure(added.Error());
    if (Status s =
            Allocate(db, r.site, added->number, r.site, r.sys, r.instalment, r.rest, period.end);
        !s)
      return R::Failure(s.Message());
    ++created;
  }
  for (const SqlRow& row : payers->rows) {
    Decimal allocated = row[6].AsDecimal();
    Rest r{ClippedText(row[0]),
           ClippedText(row[2]),
           ClippedText(row[3]),
           ClippedText(row[4]),
           row[1].AsInteger(),
           0,
           row[5].AsDecimal() - allocated,
           row[5].AsDecimal()};
    if (r.rest <= Decimal() || (allocated.IsZero() && !withUnpaid) || !withinLimits(r)) continue;
    auto added = tax::AddAdjustment(db, adjustment(r, 11));
    if (!added) return R::Failure(added.Error());
    static const SqlText kInstalment(
        "INSERT INTO {RPPmtSch} ({SiteID}, {Sys}, {No_}, {DueDate}, {Amount}) VALUES (?, ?, 1, ?, "
        "?)");
    std::vector<SqlValue> instalment{SqlValue::Text(r.site), SqlValue::Integer(added->sys),
                                     SqlValue::Text(period.end), SqlValue::Number(r.rest)};
    if (Status s = db.Execute(kInstalment.For(db), instalment); !s) return R::Failure(s.Message());
    if (Status s = Allocate(db, r.site, r.trNo, r.site, added->sys, 1, r.rest, period.end); !s)
      return R::Failure(s.Message());
    ++created;
  }
  return R(SqlValue::Integer(created));
}

const RoutineRegistration kFixDiscrepancy({
    .name = "RP_FixDiscrepancy",
    .parameters = {"Unused", "PeriodID", "EntityID", "UseAmt", "LimitAmt", "UsePct", "LimitPct",
                   "DBType", "CRType", "COAID", "LoginID", "IncUnpaidInv"},
    .body = &RP_FixDiscrepancy,
});

}  // namespace
}  // namespace server
