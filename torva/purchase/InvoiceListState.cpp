/*
 * Works out which buttons of the invoice list are enabled and visible, and which captions they
 * carry, from the highlighted row, the current period and the login's rights. InvoiceListState
 * passes a fresh button set through the row rule, the print rule, the period rule and the rights,
 * in that order. The row rule assigns whole states with visible set, so it must run before the
 * rules that hide buttons, or a hidden one would show again. No state is kept between calls.
 */
#include "torva/purchase/InvoiceListState.h"

namespace torva {
namespace {

constexpr ButtonState kDisabled{.visible = true, .enabled = false};

// The rule of the highlighted row, before the period rule and the rights have their say.
void FollowRow(const InvoiceListRow& row, const ListPeriod& period, bool useFormSet,
               InvoiceListButtons& b) {
  if (row.none) {
    b.preview = b.approve = b.print = b.post = b.printForms = b.voiding = b.changeNo = kDisabled;
    return;
  }
  bool formsUsable = useFormSet && !row.voided;
  // Tested before the header is looked at, so in a missing or closed period even an approved
  // invoice cannot be posted; Print and Preview are left as they were.
  if (!period.found || period.apStatus != 0) {
    b.changeNo = b.post = b.voiding = b.approve = b.createInvoice = kDisabled;
    b.printForms.enabled = formsUsable;
    return;
  }
  if (!row.headerFound) {
    b.changeNo = b.post = b.voiding = b.print = b.preview = b.printForms = kDisabled;
  } else {
    b.printForms.enabled = formsUsable;
    if (row.approved || row.partlyApproved) {
      b.changeNo = b.voiding = kDisabled;
      if (row.approved) {
        // An approved row leaves Post enabled, reading as Unpost once posted; partial approval is
        // not enough to post.
        b.unpost = row.posted;
      } else {
        b.post = kDisabled;
      }
    } else {
      b.post = kDisabled;
      if (row.voided) b.changeNo = b.voiding = b.print = kDisabled;
    }
  }
  b.approve.enabled =
      row.loginApprover && row.loginOwnsRow && !row.loginRowApproved && !row.voided && !row.posted;
}

// Print shows what the login may print: an unprinted invoice needs the print right, a
// printed one the reprint right; its caption follows the printed mark.
void FollowPrintRights(const InvoiceListRow& row, const InvoiceListRights& rights,
                       InvoiceListButtons& b) {
  bool mayPrint = rights.print || rights.supervisor;
  bool mayReprint = rights.reprint || rights.supervisor;
  b.printGroup.visible = mayPrint || mayReprint;
  if (row.none) return;
  b.reprintLabel = row.printed;
  // With print held but not reprint, the button shows on an unprinted invoice and vanishes on a
  // printed one, while its group stays visible.
  if (row.printed ? !mayReprint : !mayPrint) b.print.visible = false;
}

void ApplyRights(const InvoiceListRights& rights, InvoiceListButtons& b) {
  if (!rights.insert) b.insert.enabled = false;
  if (!rights.change) b.change.enabled = false;
  if (!rights.remove) b.remove.enabled = false;
  if (!rights.postUnpost) b.post.visible = false;
  if (!rights.voiding) b.voiding.visible = false;
  if (!rights.approve) b.approve.visible = false;
  if (!rights.preview) b.preview.visible = false;
  if (!rights.createInvoice) b.createInvoice.visible = false;
  if (!rights.reprint) b.reprintGroup.visible = false;
  for (int i = 0; i < 4; ++i) b.printFormShown[i] = rights.printForms[i];
  b.netAmountShown = rights.price;
  // A supervisor is never restricted; others need the CHANGENO group and no restriction.
  b.changeNo.visible = rights.supervisor || (!rights.restrictChangeNo && rights.changeNoGroup);
}

}  // namespace

// Usable without a row, so it disables Post itself rather than rely on FollowRow. Status 1 or 2
// leaves Change enabled; the opening period disables it too.
void ApplyInvoicePeriodRule(const ListPeriod& period, InvoiceListButtons& b) {
  if (!period.found) return;
  if (period.opening) {
    b.insert.enabled = b.change.enabled = b.remove.enabled = b.createInvoice.enabled = false;
  } else if (period.apStatus == 1 || period.apStatus == 2) {
    b.insert.enabled = b.remove.enabled = b.post.enabled = b.createInvoice.enabled = false;
  }
}

InvoiceListButtons InvoiceListState(const InvoiceListRow& row, const ListPeriod& period,
                                    const InvoiceListRights& rights) {
  InvoiceListButtons b;
  FollowRow(row, period, rights.useFormSet, b);
  FollowPrintRights(row, rights, b);
  ApplyInvoicePeriodRule(period, b);
  ApplyRights(rights, b);
  return b;
}

}  // namespace torva
