#pragma once
// What the creation of payments from a confirmed run says to the database, as plain
// functions of its values: the payment types the run still has to pay, the total of the
// lines a payment of one type pays (Total Allocated), the test of the selected lines
// against their instalments, the rounding test, and the call of AP_PaidCollRun with its
// twenty arguments. Every query counts only the run's payable lines (selected, an amount
// above 0, the instalment still open, not paid from the run already), so that a line
// paid or part-paid by one type never counts again for the next. Each payment type's
// window layout and message are data here too. Pure; safe on any thread.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Date.h"
#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"

namespace torva {

// The payment types of a run's lines (APCollectionDtl.Type_).
enum class PaymentKind : int { Cash = 1, Bank = 2, Checks = 3, Return = 4 };

// How the window "Create Payment" shows one payment type.
struct PaymentLayout {
  PaymentKind kind;
  std::string_view entry;       // of the payment-type drop list: "Cash|#1"
  std::string_view typePrompt;  // "Cash Disbursement Type:"; empty for a Return
  std::string_view typeList;    // the drop list of its transaction types; empty: none
  std::string_view typeFocus;   // where a missing transaction type puts the focus
  bool ratePeriod;              // the rate period shown
  bool check;                   // the check's group shown
  bool returns;                 // the return's group shown
  bool roundingList;            // the rounding list shown
  bool amountEditable;          // the amount typed (else computed)
  int height, sheetHeight;      // of the window and its sheet
  std::string_view created;     // after the count the database answers
};

// The layout of a payment type 1 to 4; none for another value.
const PaymentLayout* LayoutOf(long long type);

// The run as the window names it in its texts.
struct RunKey {
  std::string site;  // without trailing blanks
  long long sys = 0;
};

// The distinct payment types of the run's payable lines, in order (count field).
std::string OfferedTypesQuery(const RunKey& run);

// Total Allocated of a Cash, Bank or AP Checks payment: the payable lines of the type and
// transaction type (a check: also of its supplier) converted into the payment currency at
// the rate period (number field).
std::string CashTotalQuery(const RunKey& run, PaymentKind kind, long long ratePeriod,
                           std::string_view currency, std::string_view trType,
                           std::string_view checkSupplier);
// Total Allocated of a Return: the supplier's payable Return lines in the currency, as
// they stand (number field).
std::string ReturnTotalQuery(const RunKey& run, std::string_view supplier,
                             std::string_view currency);

// 1 when a selected payable line pays more than its instalment still owes (count field).
std::string OutstandingQuery(const RunKey& run);

// The rounding test of AP_CheckPaymentRunRounding (count field); `rounding` its absolute
// value.
std::string RoundingQuery(const RunKey& run, long long type, long long ratePeriod,
                          std::string_view currency, const core::Decimal& rounding,
                          std::string_view trType, std::string_view checkSupplier);

// The window's values that the call sends.
struct PaymentValues {
  RunKey run;
  std::string entity, login;  // the login with all twelve characters
  long long period = 0;
  long long type = 0;
  std::string trType;
  core::Date date;
  long long ratePeriod = 0;
  core::Decimal amount, totalAllocated;
  std::string roundingList;
  std::string checkSupplier, returnSupplier;
  std::string checkNo, bank;
  long long bankAccount = 0;
  core::Date effective;
  core::Decimal checkAmount;
  std::string checkCurrency, returnCurrency;
  std::string returnNo, batch;
};

// "Select DBA.AP_PaidCollRun(...)" for the values' payment type. What belongs to another
// type is sent empty (or 0): the check's number, bank, account and effective date only
// with a check, the return's supplier, currency, number and batch only with a return,
// the rounding and its list, the transaction type and the rate period only with Cash,
// Bank and AP Checks; argument 18 is the check's currency for a check.
std::string PaidCollRunCall(const PaymentValues& values);

}  // namespace torva
