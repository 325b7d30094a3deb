#include "torva/payment/PaymentListState.h"

namespace torva {
namespace {

constexpr ButtonState kDisabled{.visible = true, .enabled = false};
constexpr ButtonState kHidden{.visible = false, .enabled = false};

// The row's own rules, before the period rule and the rights have their say.
void FollowRow(const PaymentRow& row, const PaymentPeriod& period, const PaymentRights& rights,
               PaymentButtons& b) {
  bool formsUsable = rights.useFormSet && !row.voided;
  // Allocate is offered only for a header that is there, approved and not allocated in
  // its form.
  b.allocate = kHidden;
  if (row.none) {
    b.preview = b.print = b.post = b.voiding = b.approve = kDisabled;
    b.allocate = kHidden;
    b.printForms = kDisabled;
    return;
  }
  if (!period.found || period.apStatus != 0) {
    b.post = b.voiding = b.approve = kDisabled;
    b.allocate = kHidden;
    b.printForms.enabled = formsUsable;
    return;
  }
  if (!row.headerFound) {
    b.post = b.voiding = b.print = b.printForms = kDisabled;
  } else {
    if (row.approved && !row.allocatedInForm) b.allocate = ButtonState{};
    b.printForms.enabled = formsUsable;
    if (!row.tabHasRows) {
      b.post = b.voiding = b.print = kDisabled;
    } else if (row.systemType) {
      b.post = b.voiding = kDisabled;
    } else if (row.approved) {
      b.unpost = row.posted;
      b.voiding = kDisabled;
    } else {
      b.post = kDisabled;
      if (row.voided) b.voiding = b.print = kDisabled;
    }
  }
  b.approve.enabled = row.loginApprover && !row.loginRowApproved && period.apStatus == 0 &&
                      !row.voided && !row.posted;
}

// Print is shown only for what the login may print: a printed payment needs the reprint
// right, an unprinted one the print right; its label follows the printed mark.
void FollowPrintRights(const PaymentRow& row, const PaymentRights& rights, PaymentButtons& b) {
  bool mayPrint = rights.print || rights.supervisor;
  bool mayReprint = rights.reprint || rights.supervisor;
  b.printGroup.visible = mayPrint || mayReprint;
  b.reprintLabel = row.printed;
  if (b.printGroup.visible && (row.printed ? !mayReprint : !mayPrint)) b.print.visible = false;
}

void ApplyPeriodRule(const PaymentPeriod& period, PaymentButtons& b) {
  if (!period.found) return;
  if (period.opening) {
    b.insert.enabled = b.change.enabled = b.remove.enabled = false;
  } else if (period.apStatus == 1 || period.apStatus == 2) {
    b.insert.enabled = b.remove.enabled = b.post.enabled = false;
  }
}

void ApplyRights(const PaymentRights& rights, PaymentButtons& b) {
  if (!rights.change) b.change.enabled = false;
  if (!rights.postUnpost) b.post.visible = false;
  if (!rights.voiding) b.voiding.visible = false;
  if (!rights.approve) b.approve.visible = false;
  if (!rights.preview) b.preview.visible = false;
  for (int i = 0; i < 4; ++i) b.printFormShown[i] = rights.printForms[i];
}

}  // namespace

PaymentButtons PaymentListState(const PaymentRow& row, const PaymentPeriod& period,
                                const PaymentRights& rights) {
  PaymentButtons b;
  // The list has no Insert and no Delete of its own.
  b.insert = b.remove = kHidden;
  FollowRow(row, period, rights, b);
  FollowPrintRights(row, rights, b);
  ApplyPeriodRule(period, b);
  ApplyRights(rights, b);
  return b;
}

}  // namespace torva
