// The batch tax-invoice numbering of the database:
//   AP_TaxInvToProcess(session, site, e, 'from', 'to', supp, xr): the session's unmarked
//     rows for the non-void purchase invoices of the site and entity dated in the range, of
//     the supplier and the rate period, in an open period, that have no tax-invoice number
//     yet (nor a row in the session); gives their count;
//   AP_ProcessBatchTaxInvNo(session, 'no', 'date', submit or null, xrTax, login): gives the
//     marked invoices the tax-invoice number and date, the submit date (none for null)
//     and the tax rate period, notes the login as their last changer, deletes their rows
//     and gives their count; all in one transaction, refused (error 90, nothing written)
//     when one of them lies in a closed period.

#include <string>
#include <vector>

#include "server/routines/ClippedText.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/tax/DocumentTypes.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;

R AP_TaxInvToProcess(RoutineCall& call) {
  Connection& db = call.connection;
  static const SqlText kGather(
      "INSERT INTO {Temp_APBatchTaxInvNo} ({SessionID}, {SiteID}, {Sys}, {EntityID}, {TRNo}, "
      "{TRDate}, {TRManualRef}, {TRManualRef2}, {CurrencyID}, {NetAmt}, {Selected}) "
      "SELECT ?, h.{SiteID}, h.{Sys}, h.{EntityID}, h.{TrNo}, h.{TrDate}, h.{TrManualRef}, "
      "h.{TrManualRef2}, h.{CurrencyID}, h.{NetAmt}, 0 FROM {RPTransHdr} h JOIN {PXPeriod} p ON "
      "p.{PeriodID} = h.{PeriodID} WHERE h.{SiteID} = ? AND h.{EntityID} = ? AND h.{TrDate} "
      "BETWEEN ? AND ? AND h.{SuppID} = ? AND h.{XRPeriod} = ? AND h.{TransCode} = 1 AND "
      "h.{Void_} = 0 AND p.{AP_Status} = 0 AND p.{GL_Status} = 0 AND coalesce(h.{TaxInvoiceNo}, "
      "'') = '' AND NOT EXISTS (SELECT 1 FROM {Temp_APBatchTaxInvNo} t WHERE t.{SessionID} = ? "
      "AND t.{SiteID} = h.{SiteID} AND t.{Sys} = h.{Sys})");
  long long session = call.Argument(0).AsInteger();
  std::vector<SqlValue> values{SqlValue::Integer(session),
                               SqlValue::Text(ClippedText(call.Argument(1))),
                               SqlValue::Text(ClippedText(call.Argument(2))),
                               call.Argument(3),
                               call.Argument(4),
                               SqlValue::Text(ClippedText(call.Argument(5))),
                               SqlValue::Integer(call.Argument(6).AsInteger()),
                               SqlValue::Integer(session)};
  if (Status gathered = db.Execute(kGather.For(db), values); !gathered)
    return R::Failure(gathered.Message());
  static const SqlText kCount(
      "SELECT count(*) FROM {Temp_APBatchTaxInvNo} WHERE {SessionID} = ? AND {Sys} <> 0");
  std::vector<SqlValue> key{SqlValue::Integer(session)};
  auto count = db.Query(kCount.For(db), key);
  if (!count) return R::Failure(count.Error());
  return R(SqlValue::Integer(count->rows[0][0].AsInteger()));
}

R AP_ProcessBatchTaxInvNo(RoutineCall& call) {
  Connection& db = call.connection;
  long long session = call.Argument(0).AsInteger();
  static const SqlText kMarked(
      "SELECT t.{SiteID}, t.{Sys}, h.{PeriodID} FROM {Temp_APBatchTaxInvNo} t JOIN {RPTransHdr} h "
      "ON h.{SiteID} = t.{SiteID} AND h.{Sys} = t.{Sys} WHERE t.{SessionID} = ? AND "
      "t.{Selected} = 1 AND t.{Sys} <> 0 ORDER BY t.{SiteID}, t.{Sys}");
  std::vector<SqlValue> key{SqlValue::Integer(session)};
  auto marked = db.Query(kMarked.For(db), key);
  if (!marked) return R::Failure(marked.Error());
  static const SqlText kNumber(
      "UPDATE {RPTransHdr} SET {TaxInvoiceNo} = ?, {TaxInvoiceDate} = ?, {TaxSubmitDate} = ?, "
      "{XRPeriodTax} = ?, {Changed_by} = ? WHERE {SiteID} = ? AND {Sys} = ?");
  static const SqlText kDone(
      "DELETE FROM {Temp_APBatchTaxInvNo} WHERE {SessionID} = ? AND {SiteID} = ? AND {Sys} = ?");
  const SqlValue& submit = call.Argument(3);
  for (const SqlRow& row : marked->rows) {
    if (Status open = tax::RefuseClosedPeriod(db, row[2].AsInteger()); !open)
      return R::Failure(open.Message());
    std::vector<SqlValue> values{SqlValue::Text(std::string(call.Argument(1).AsText()).substr(0, 50)),
                                 call.Argument(2),
                                 submit.IsNull() || ClippedText(submit).empty() ? SqlValue::Null()
                                                                                : submit,
                                 SqlValue::Integer(call.Argument(4).AsInteger()),
                                 SqlValue::Text(ClippedText(call.Argument(5)).substr(0, 12)),
                                 row[0],
                                 row[1]};
    if (Status numbered = db.Execute(kNumber.For(db), values); !numbered)
      return R::Failure(numbered.Message());
    std::vector<SqlValue> done{SqlValue::Integer(session), row[0], row[1]};
    if (Status removed = db.Execute(kDone.For(db), done); !removed)
      return R::Failure(removed.Message());
  }
  return R(SqlValue::Integer(static_cast<long long>(marked->rows.size())));
}

const RoutineRegistration kTaxInvToProcess({
    .name = "AP_TaxInvToProcess",
    .parameters = {"SessionID", "SiteID", "EntityID", "FromDate", "ToDate", "SuppID", "XRPeriod"},
    .body = &AP_TaxInvToProcess,
});

const RoutineRegistration kProcessBatchTaxInvNo({
    .name = "AP_ProcessBatchTaxInvNo",
    .parameters = {"SessionID", "TaxInvoiceNo", "TaxInvoiceDate", "TaxSubmitDate", "XRPeriodTax",
                   "LoginID"},
    .body = &AP_ProcessBatchTaxInvNo,
});

}  // namespace
}  // namespace server
