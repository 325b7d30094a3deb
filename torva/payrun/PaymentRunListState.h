#pragma once
// The buttons of the payment-run list worked out in one place from the highlighted run,
// the current period and the rights the login holds. A run is new (neither void nor
// confirmed, no line), sheet built (lines), confirmed or void; only a run of an open
// period is acted on. Plain values; no side effects.

#include "torva/frame/ListState.h"

namespace torva {

// The highlighted run as the list read it again.
struct PaymentRunRow {
  bool none = true;  // the list is empty, or the run is no longer in the table
  bool voided = false;
  bool confirmed = false;
  bool hasLines = false;
};

// The rights of the list's rights key the buttons follow.
struct PaymentRunRights {
  bool print = true;
  bool paymentRun = true;
  bool paymentSheet = true;
  bool insert = true;
  bool remove = true;
  bool voiding = true;
  bool confirm = true;
  bool unconfirm = true;
  bool printSheet = true;
  bool printResult = true;
};

struct PaymentRunButtons {
  ButtonState paymentRun, paymentSheet, confirm, unconfirm, printSheet, printResult, voiding;
  // The hidden controls of the list's Insert, double-click and Delete keys.
  ButtonState insert, change, remove;
  bool operator==(const PaymentRunButtons&) const = default;
};

PaymentRunButtons PaymentRunListState(const PaymentRunRow& row, const ListPeriod& period,
                                      const PaymentRunRights& rights);

}  // namespace torva
