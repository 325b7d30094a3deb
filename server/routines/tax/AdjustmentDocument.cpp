#include "server/routines/tax/AdjustmentDocument.h"

#include <vector>

#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/tax/DocumentTypes.h"

namespace server::tax {

core::Result<AddedAdjustment> AddAdjustment(Connection& db, const NewAdjustment& a) {
  using R = core::Result<AddedAdjustment>;
  static const SqlText kType(
      "SELECT 1 FROM {RPTRType} WHERE {TrType} = ? AND {TransCode} = ? AND {RP_} = 0");
  std::vector<SqlValue> type{SqlValue::Text(a.type), SqlValue::Integer(a.kind)};
  auto found = db.Query(kType.For(db), type);
  if (!found) return R::Failure(found.Error());
  if (found->rows.empty())
    return R::Failure("Transaction type '" + a.type + "' is no " +
                      (a.kind == 11   ? "credit adjustment"
                       : a.kind == 12 ? "payment"
                                      : "debit adjustment") +
                      " type");
  if (Status open = RefuseClosedPeriod(db, a.period); !open) return R::Failure(open.Message());
  auto number = NextDocumentNumber(db, a.type, a.period);
  if (!number) return R::Failure(number.Error());
  // A document that is filled first stands under a temporary number until it is: its
  // final number would approve it at once, before its allocations are written.
  std::string stored = a.fill ? ":" + number->substr(0, 14) : *number;
  if (a.allocate) {
    if (Status allocated = a.allocate(*number); !allocated) return R::Failure(allocated.Message());
  }
  static const SqlText kInsert(
      "INSERT INTO {RPTransHdr} ({SiteID}, {Sys}, {PeriodID}, {EntityID}, {XRPeriod}, "
      "{XRPeriodTax}, {TrNo}, {TrManualRef}, {TrManualRef2}, {TrDate}, {TrType}, {TransCode}, "
      "{SuppID}, {TaxCalc}, {CurrencyID}, {Taxable}, {Tax}, {NetAmt}, {COAID}, {Added_by}, "
      "{Remarks}) SELECT ?, coalesce(max({Sys}), 0) + 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'N', ?, "
      "?, 0, ?, ?, ?, ? FROM {RPTransHdr} WHERE {SiteID} = ?");
  std::vector<SqlValue> values{
      SqlValue::Text(a.site),        SqlValue::Integer(a.period),   SqlValue::Text(a.entity),
      SqlValue::Integer(a.ratePeriod), SqlValue::Integer(a.taxRatePeriod), SqlValue::Text(stored),
      SqlValue::Text(a.manualRef),   SqlValue::Text(a.manualRef2),  SqlValue::Text(a.date),
      SqlValue::Text(a.type),        SqlValue::Integer(a.kind),     SqlValue::Text(a.supplier),
      SqlValue::Text(a.currency),    SqlValue::Number(a.amount),    SqlValue::Number(a.amount),
      SqlValue::Integer(a.contraAccount), SqlValue::Text(a.login),  SqlValue::Text(a.remarks),
      SqlValue::Text(a.site)};
  if (Status added = db.Execute(kInsert.For(db), values); !added) return R::Failure(added.Message());
  static const SqlText kSys("SELECT {Sys} FROM {RPTransHdr} WHERE {TrNo} = ? AND {SiteID} = ?");
  std::vector<SqlValue> key{SqlValue::Text(stored), SqlValue::Text(a.site)};
  auto sys = db.Query(kSys.For(db), key);
  if (!sys) return R::Failure(sys.Error());
  if (sys->rows.empty()) return R::Failure("the adjustment " + *number + " was not stored");
  if (a.fill) {
    if (Status filled = a.fill(sys->rows[0][0].AsInteger()); !filled)
      return R::Failure(filled.Message());
    static const SqlText kNumber("UPDATE {RPTransHdr} SET {TrNo} = ? WHERE {SiteID} = ? AND {Sys} = ?");
    std::vector<SqlValue> numbered{SqlValue::Text(*number), SqlValue::Text(a.site), sys->rows[0][0]};
    if (Status s = db.Execute(kNumber.For(db), numbered); !s) return R::Failure(s.Message());
  }
  std::vector<SqlValue> approval{SqlValue::Text(a.site), sys->rows[0][0], SqlValue::Text(a.type),
                                 SqlValue::Number(a.amount)};
  auto built = RoutineRegistry::Call(db, "RPCreate_RPTransHdr_Approval", approval);
  if (!built) return R::Failure(built.Error());
  return R(AddedAdjustment{sys->rows[0][0].AsInteger(), *number});
}

}  // namespace server::tax
