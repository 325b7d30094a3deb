#pragma once
// The payment the creation of payments asks the database for, one payment type at a
// time: AP_PaidCollRun's twenty arguments, named (site, sys, entity, period, login12,
// cash-module type, date, rate period, kind, rounding, rounding list, supplier, check
// number, bank, bank account, effective date, amount, currency, return, batch), and the
// pieces that make it: the cash payments of kinds 1 to 3 and the return allocation of
// kind 4, and the history row a line gets for what was made from it. Plain values and
// stateless functions on the caller's connection inside its transaction.

#include <string>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "server/drivers/Connection.h"
#include "server/routines/Routine.h"
#include "server/routines/payrun/PaymentRun.h"

namespace server::payrun {

struct PaymentRequest {
  std::string site;
  long long sys = 0;
  std::string entity;
  long long period = 0;
  std::string login;  // as the module sends it: 12 characters
  std::string cashType;
  std::string date;  // 'yyyy-mm-dd'
  long long ratePeriod = 0;
  int kind = 0;  // PaymentType
  core::Decimal rounding;
  std::string roundingList, supplier, checkNo, bank;
  long long bankAccount = 0;
  std::string effective;  // of a check; empty otherwise
  core::Decimal amount;   // a check's amount in `currency`, or the payment's amount
  std::string currency;   // of the returns, or of the check
  std::string returnNo, batch;

  static PaymentRequest Of(const RoutineCall& call);
  std::string ClippedLogin() const;
};

// Kinds 1 to 3: the cash documents, AP payments and allocations of the lines; gives the
// number of cash documents.
core::Result<long long> PayByCash(Connection& db, const PaymentRequest& request,
                                  const HeldRun& run, const std::vector<PayableLine>& payable);

// Kind 4: the return allocated to the supplier's Return lines in its currency; gives 1,
// or 0 when nothing was allocated.
core::Result<long long> AllocateReturn(Connection& db, const PaymentRequest& request,
                                       const HeldRun& run, const std::vector<PayableLine>& payable);

// What a line got: a cash document's line and the AP payment, or a return's allocation.
struct LineHistory {
  int type = 0;
  core::Decimal amount;
  long long cashSys = 0, cashLine = 0;
  std::string cashNo = {}, paymentNo = {}, returnNo = {};
  long long returnAllocation = 0;
};

Status AddHistory(Connection& db, const PaymentRequest& request, const PayableLine& line,
                  const LineHistory& history);

// The history rows of distinct lines, in one statement.
struct PaidLine {
  const PayableLine* line = nullptr;
  LineHistory history;
};
Status AddHistories(Connection& db, const PaymentRequest& request,
                    const std::vector<PaidLine>& paid);

}  // namespace server::payrun
