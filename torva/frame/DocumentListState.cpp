/*
 * Works out a list's buttons in four passes over one DocumentListButtons value: the row, the print
 * rights, the period and the other rights. The row pass decides what the document allows; the
 * period and rights passes then disable or hide, so they must run after it. The functions keep no
 * state, so the same inputs give the same result.
 */
#include "torva/frame/DocumentListState.h"

namespace torva {
namespace {

constexpr ButtonState kDisabled{.visible = true, .enabled = false};

// The rule of the highlighted row, before the period rule and the rights have their say.
void FollowRow(const DocumentListRow& row, const ListPeriod& period, bool useFormSet,
               DocumentListButtons& b) {
  // Insert, change, remove and createInvoice are left alone here: an empty list does not disable
  // them by itself.
  if (row.none) {
    b.preview = b.approve = b.print = b.post = b.printForms = b.voiding = b.changeNo = kDisabled;
    return;
  }
  bool formsUsable = useFormSet && !row.voided;
  // This return comes before the approval tests, so in a missing or closed period even an
  // approver's own unticked row leaves approve disabled. Preview and print are not touched.
  if (!period.found || period.apStatus != 0) {
    b.changeNo = b.post = b.voiding = b.approve = b.createInvoice = kDisabled;
    b.printForms.enabled = formsUsable;
    return;
  }
  if (!row.headerFound) {
    b.changeNo = b.post = b.voiding = b.print = b.preview = b.printForms = kDisabled;
  } else {
    b.printForms.enabled = formsUsable;
    // The first matching case wins: an empty tab, then a system type, then approval. An approved
    // document keeps post enabled, and unpost follows its posted mark; a partly approved or
    // unapproved one cannot be posted.
    if (!row.tabHasRows) {
      b.post = b.voiding = b.print = kDisabled;
    } else if (row.systemType) {
      b.post = b.voiding = b.changeNo = kDisabled;
    } else if (row.approved || row.partlyApproved) {
      b.changeNo = b.voiding = kDisabled;
      if (row.approved) {
        b.unpost = row.posted;
      } else {
        b.post = kDisabled;
      }
    } else {
      b.post = kDisabled;
      if (row.voided) b.changeNo = b.voiding = b.print = kDisabled;
    }
  }
  // This overwrites approve for every row that gets here, also one whose header was not found.
  b.approve.enabled =
      row.loginApprover && row.loginOwnsRow && !row.loginRowApproved && !row.voided && !row.posted;
}

// Print shows what the login may print: an unprinted document needs the print right, a
// printed one the reprint right; its caption follows the printed mark.
void FollowPrintRights(const DocumentListRow& row, const DocumentListRights& rights,
                       DocumentListButtons& b) {
  bool mayPrint = rights.print || rights.supervisor;
  bool mayReprint = rights.reprint || rights.supervisor;
  b.printGroup.visible = mayPrint || mayReprint;
  if (row.none) return;
  b.reprintLabel = row.printed;
  // A login with the print right but no reprint right still sees the group, yet loses the button
  // on a printed document.
  if (row.printed ? !mayReprint : !mayPrint) b.print.visible = false;
}

void ApplyRights(const DocumentListRights& rights, DocumentListButtons& b) {
  // These three are greyed when the right is missing, while the buttons below are hidden.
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

void ApplyDocumentPeriodRule(const ListPeriod& period, DocumentListButtons& b) {
  if (!period.found) return;
  // The opening period is tested first, so its status is then not looked at. A status of 1 or 2
  // leaves change as it was.
  if (period.opening) {
    b.insert.enabled = b.change.enabled = b.remove.enabled = b.createInvoice.enabled = false;
  } else if (period.apStatus == 1 || period.apStatus == 2) {
    b.insert.enabled = b.remove.enabled = b.post.enabled = b.createInvoice.enabled = false;
  }
}

DocumentListButtons DocumentListState(const DocumentListRow& row, const ListPeriod& period,
                                      const DocumentListRights& rights) {
  DocumentListButtons b;
  FollowRow(row, period, rights.useFormSet, b);
  FollowPrintRights(row, rights, b);
  ApplyDocumentPeriodRule(period, b);
  ApplyRights(rights, b);
  return b;
}

}  // namespace torva
