#include "torva/payrun/PaymentRunListState.h"

namespace torva {

PaymentRunButtons PaymentRunListState(const PaymentRunRow& row, const ListPeriod& period,
                                      const PaymentRunRights& rights) {
  PaymentRunButtons b;
  bool periodOpen = period.found && period.apStatus == 0;
  bool actable = periodOpen && !row.none;
  bool confirmed = actable && row.confirmed;
  bool voided = actable && !confirmed && row.voided;
  bool built = actable && !confirmed && row.hasLines;
  bool fresh = actable && !confirmed && !row.hasLines;  // new, void or not

  b.paymentRun.enabled = fresh && !voided;
  b.paymentSheet.enabled = built || confirmed;
  b.confirm.enabled = built && !voided;
  b.unconfirm.enabled = confirmed;
  b.printSheet.enabled = b.printResult.enabled = built || confirmed;
  b.voiding.enabled = (fresh || built) && !voided;

  b.paymentRun.visible = rights.paymentRun;
  b.paymentSheet.visible = rights.paymentSheet;
  b.voiding.visible = rights.voiding;
  // Confirm and Unconfirm share one place: only the one that may be pressed shows.
  b.confirm.visible = rights.confirm && b.confirm.enabled;
  b.unconfirm.visible = rights.unconfirm && b.unconfirm.enabled;
  b.printSheet.visible = rights.print && rights.printSheet;
  b.printResult.visible = rights.printResult;

  // The list's keys act through hidden controls. A first run of a period is created from
  // an empty list; a new run that is void is neither changed nor deleted.
  b.insert = {.visible = false, .enabled = periodOpen && rights.insert};
  b.change = {.visible = false, .enabled = actable && !(fresh && voided)};
  b.remove = {.visible = false, .enabled = b.change.enabled && rights.remove};
  return b;
}

}  // namespace torva
