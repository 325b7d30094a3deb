// The Return payments of a payment run (kind 4): a purchase return of the ledger settles
// the supplier's payable Return lines in its currency, in key order, each line taking
// what is left of the amount up to its own amount, as allocations made from outside the
// return's own form (FromMovt 1), each booked at once (APFXGLMovement) in the given batch,
// and each line gets its history row. Refused: an unknown batch ("AP Batch ID not
// found"); a return that the return lookup of the run would not offer (of the run's site
// and entity, the supplier and currency, something open); an amount of 0 or less, or above
// what is open of the return.

#include <algorithm>
#include <string>
#include <vector>

#include "server/routines/ClippedText.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/allocation/AllocationNumber.h"
#include "server/routines/payrun/PaymentRequest.h"
#include "server/routines/payrun/PaymentRunOffers.h"
#include "server/routines/payrun/PaymentRunRounding.h"

namespace server::payrun {
namespace {

using core::Decimal;
using Count = core::Result<long long>;

struct OpenReturn {
  std::string site, number, date;
  Decimal open;
};

core::Result<OpenReturn> FindReturn(Connection& db, const PaymentRequest& request,
                                    const HeldRun& run) {
  using R = core::Result<OpenReturn>;
  // What the return lookup of the creation of payments offers, of this number.
  static const SqlText kReturn(
      "SELECT r.{SiteID}, r.{TRNo}, r.{TRDate}, r.{Discrepancy} FROM {VPaymentAllocated} r WHERE "
      "r.{TRNo} = ? AND " +
      OfferedReturn("r"));
  std::vector<SqlValue> key{SqlValue::Text(request.returnNo)};
  for (SqlValue& value :
       OfferedReturnValues(run.site, run.entity, request.supplier, request.currency))
    key.push_back(std::move(value));
  auto rows = db.Query(kReturn.For(db), key);
  if (!rows) return R::Failure(rows.Error());
  if (rows->rows.empty())
    return R::Failure("Return " + request.returnNo + " of supplier " + request.supplier + " in " +
                      request.currency + " has nothing open to allocate");
  const SqlRow& row = rows->rows[0];
  return R(OpenReturn{ClippedText(row[0]), ClippedText(row[1]), row[2].AsText().substr(0, 10),
                      row[3].AsDecimal()});
}

Status CheckBatch(Connection& db, const std::string& batch) {
  static const SqlText kBatch("SELECT 1 FROM {GLBatch} WHERE {BatchID} = ?");
  std::vector<SqlValue> key{SqlValue::Text(batch)};
  auto rows = db.Query(kBatch.For(db), key);
  if (!rows) return Status::Failure(rows.Error());
  if (batch.empty() || rows->rows.empty()) return Status::Failure("AP Batch ID not found");
  return Status::Ok();
}

}  // namespace

Count AllocateReturn(Connection& db, const PaymentRequest& request, const HeldRun& run,
                     const std::vector<PayableLine>& payable) {
  if (Status s = CheckBatch(db, request.batch); !s) return Count::Failure(s.Message());
  auto found = FindReturn(db, request, run);
  if (!found) return Count::Failure(found.Error());
  const OpenReturn& open = *found;
  if (request.amount <= Decimal() || request.amount > open.open)
    return Count::Failure("The amount " + request.amount.ToString(4) + " must lie above 0 and within " +
                          open.open.ToString(4) + ", what is open of return " + open.number);
  Decimal left = request.amount;
  bool allocated = false;
  static const SqlText kAllocate(
      "INSERT INTO {RPPmtAllocation} ({SiteID}, {CATRSys}, {CA_DetSys}, {No_}, {TrNo}, {TrDate}, "
      "{SchSiteID}, {SchSys}, {SchNo_}, {Amount}, {DateAllocated}, {FromMovt}) VALUES (?, 0, 0, ?, "
      "?, ?, ?, ?, ?, ?, ?, 1)");
  for (const PayableLine& line :
       LinesPaidTogether(payable, static_cast<int>(PaymentType::Return), "", request.supplier)) {
    if (line.currency != request.currency) continue;
    if (left <= Decimal()) break;
    Decimal take = std::min(line.amount, left);
    auto no = DrawAllocationNumber(db, open.site);
    if (!no) return Count::Failure(no.Error());
    std::vector<SqlValue> values{SqlValue::Text(open.site),        SqlValue::Integer(*no),
                                 SqlValue::Text(open.number),      SqlValue::Text(open.date),
                                 SqlValue::Text(line.invoiceSite), SqlValue::Integer(line.invoiceSys),
                                 SqlValue::Integer(line.schNo),    SqlValue::Number(take),
                                 SqlValue::Text(request.date)};
    if (Status s = db.Execute(kAllocate.For(db), values); !s) return Count::Failure(s.Message());
    std::vector<SqlValue> booking{SqlValue::Text(line.invoiceSite), SqlValue::Integer(line.invoiceSys),
                                  SqlValue::Integer(line.schNo),    SqlValue::Integer(*no),
                                  SqlValue::Text(run.entity),       SqlValue::Integer(request.period),
                                  SqlValue::Text(request.login),    SqlValue::Text(request.batch)};
    auto booked = RoutineRegistry::Call(db, "APFXGLMovement", booking);
    if (!booked) return Count::Failure(booked.Error());
    LineHistory history{.type = static_cast<int>(PaymentType::Return),
                        .amount = take,
                        .returnNo = open.number,
                        .returnAllocation = *no};
    if (Status s = AddHistory(db, request, line, history); !s) return Count::Failure(s.Message());
    left -= take;
    allocated = true;
  }
  return Count(allocated ? 1 : 0);
}

}  // namespace server::payrun
