// AP_PaidCollRun(a1 ... a20): creates the documents of one payment type from the payable
// lines of a confirmed payment run, in one transaction with the run held, and gives their
// number: for Cash, Bank and AP Checks (kinds 1 to 3) the cash documents written (see
// CashPayments), for a Return (kind 4) 1 when the return was allocated, else 0 (see
// ReturnAllocations). Refused (error 90, nothing written): an unknown, void or
// unconfirmed run; a closed period or a date outside it; a payable line of the run that
// pays more than its instalment still owes; an unknown payment type; and what each kind
// refuses itself. A second call finds the lines paid (history) and pays nothing.

#include <string>

#include "server/routines/ClippedText.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/RowsInsert.h"
#include "server/routines/SqlText.h"
#include "server/routines/payrun/PaymentRequest.h"
#include "server/routines/tax/DocumentTypes.h"

namespace server::payrun {

PaymentRequest PaymentRequest::Of(const RoutineCall& call) {
  auto text = [&](size_t i) { return ClippedText(call.Argument(i)); };
  auto date = [&](size_t i) {
    return call.Argument(i).IsNull() ? std::string() : text(i).substr(0, 10);
  };
  return {.site = text(0),
          .sys = call.Argument(1).AsInteger(),
          .entity = text(2),
          .period = call.Argument(3).AsInteger(),
          .login = call.Argument(4).AsText(),
          .cashType = text(5),
          .date = date(6),
          .ratePeriod = call.Argument(7).AsInteger(),
          .kind = static_cast<int>(call.Argument(8).AsInteger()),
          .rounding = call.Argument(9).AsDecimal(),
          .roundingList = text(10),
          .supplier = text(11),
          .checkNo = text(12),
          .bank = text(13),
          .bankAccount = call.Argument(14).AsInteger(),
          .effective = date(15),
          .amount = call.Argument(16).AsDecimal(),
          .currency = text(17),
          .returnNo = text(18),
          .batch = text(19)};
}

std::string PaymentRequest::ClippedLogin() const {
  return std::string(core::Clip(login));
}

Status AddHistory(Connection& db, const PaymentRequest& request, const PayableLine& line,
                  const LineHistory& history) {
  return AddHistories(db, request, {{&line, history}});
}

Status AddHistories(Connection& db, const PaymentRequest& request,
                    const std::vector<PaidLine>& paid) {
  // Each row numbers itself after its line's last history row; the lines of one call are
  // distinct, so no row counts another.
  return InsertRows(
      db,
      "INSERT INTO {APCollectionDtlHistory} ({SiteID}, {Sys}, {InvoiceNo}, {SchNo}, {HistNo}, "
      "{Type_}, {Amount}, {Status}, {CATRSys}, {CATRNo}, {CADetSys}, {PmtTrNo}, {ReturnNo}, "
      "{ReturnPmtNo_}, {TrDate}, {Added_by}) VALUES ",
      "(?, ?, ?, ?, (SELECT coalesce(max(h.{HistNo}), 0) + 1 FROM {APCollectionDtlHistory} h "
      "WHERE h.{SiteID} = ? AND h.{Sys} = ? AND h.{InvoiceNo} = ? AND h.{SchNo} = ?), ?, ?, 0, ?, "
      "?, ?, ?, ?, ?, ?, ?)",
      paid.size(), [&](size_t i, std::vector<SqlValue>& values) {
        const PayableLine& line = *paid[i].line;
        const LineHistory& history = paid[i].history;
        for (int twice = 0; twice < 2; ++twice) {
          values.push_back(SqlValue::Text(request.site));
          values.push_back(SqlValue::Integer(request.sys));
          values.push_back(SqlValue::Text(line.invoiceNo));
          values.push_back(SqlValue::Integer(line.schNo));
        }
        for (SqlValue& v : std::vector<SqlValue>{
                 SqlValue::Integer(history.type),     SqlValue::Number(history.amount),
                 SqlValue::Integer(history.cashSys),  SqlValue::Text(history.cashNo),
                 SqlValue::Integer(history.cashLine), SqlValue::Text(history.paymentNo),
                 SqlValue::Text(history.returnNo),    SqlValue::Integer(history.returnAllocation),
                 SqlValue::Text(request.date),        SqlValue::Text(request.ClippedLogin())})
          values.push_back(std::move(v));
      });
}

namespace {

using R = core::Result<SqlValue>;

R Refused(const std::string& why) {
  return R::Failure("AP_PaidCollRun: " + why);
}

Status CheckDateInPeriod(Connection& db, const PaymentRequest& request) {
  if (Status open = tax::RefuseClosedPeriod(db, request.period); !open) return open;
  static const SqlText kPeriod(
      "SELECT {StartDate}, {EndDate} FROM {PXPeriod} WHERE {PeriodID} = ?");
  std::vector<SqlValue> key{SqlValue::Integer(request.period)};
  auto rows = db.Query(kPeriod.For(db), key);
  if (!rows) return Status::Failure(rows.Error());
  std::string start = rows->rows[0][0].AsText().substr(0, 10);
  std::string end = rows->rows[0][1].AsText().substr(0, 10);
  if (request.date.size() != 10 || request.date < start || request.date > end)
    return Status::Failure("Payment date " + request.date + " must be between " + start + " and " +
                           end);
  return Status::Ok();
}

R AP_PaidCollRun(RoutineCall& call) {
  Connection& db = call.connection;
  PaymentRequest request = PaymentRequest::Of(call);
  auto held = HoldRun(db, request.site, request.sys);
  if (!held) return R::Failure(held.Error());
  if (!*held)
    return Refused("there is no Payment Run " + std::to_string(request.sys) + " of site " +
                   request.site);
  const HeldRun& run = **held;
  if (run.isVoid) return Refused("Payment Run " + run.orderNo + " is void");
  if (!run.confirmed) return Refused("Please confirm, before create payment");
  if (Status s = CheckDateInPeriod(db, request); !s) return Refused(s.Message());
  auto payable = ReadPayableLines(db, run.site, run.sys);
  if (!payable) return R::Failure(payable.Error());
  for (const PayableLine& line : *payable) {
    if (line.amount > line.open)
      return Refused("Paid amount cannot greater than outstanding amount (" + line.invoiceNo +
                     " instalment " + std::to_string(line.schNo) + ")");
  }
  core::Result<long long> made = core::Result<long long>::Failure("");
  switch (request.kind) {
    case static_cast<int>(PaymentType::Cash):
    case static_cast<int>(PaymentType::Bank):
    case static_cast<int>(PaymentType::Checks):
      made = PayByCash(db, request, run, *payable);
      break;
    case static_cast<int>(PaymentType::Return):
      made = AllocateReturn(db, request, run, *payable);
      break;
    default:
      return Refused("there is no payment type " + std::to_string(request.kind));
  }
  if (!made) return Refused(made.Error());
  return R(SqlValue::Integer(*made));
}

const RoutineRegistration kPaidCollRun({
    .name = "AP_PaidCollRun",
    .parameters = {"SiteID", "Sys", "EntityID", "PeriodID", "LoginID", "TRType", "TrDate",
                   "XRPeriod", "TransCode", "Rounding", "RoundListID", "SuppID", "ChkNo", "BankID",
                   "BankCOAID", "Effective", "Amount", "CurrencyID", "ReturnNo", "BatchID"},
    .body = &AP_PaidCollRun,
});

}  // namespace
}  // namespace server::payrun
