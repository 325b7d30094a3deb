/*
 * Computes the list's button states in three steps whose order matters. The row rule may assign
 * whole states, the period rule then only disables, and the rights come last, mostly by hiding.
 * Nothing is kept between calls, so equal input gives equal buttons.
 */
#include "torva/opening/OpeningListState.h"

namespace torva {
namespace {

// Assigning this also makes the button visible, so it must not be used after ApplyRights, or a
// button hidden for a missing right would reappear.
constexpr ButtonState kDisabled{.visible = true, .enabled = false};

void PrintByMark(bool printed, OpeningListButtons& b) {
  b.print.enabled = !printed;
  b.reprint.enabled = printed;
}

// The rule of the highlighted row. A period that is missing or not open for A/P leaves
// only printing, so that nothing is posted or unposted into it.
void FollowRow(const OpeningListRow& row, const ListPeriod& period, const OpeningListRules& rules,
               OpeningListButtons& b) {
  if (row.none) {
    b.changeNo = b.voiding = b.print = b.reprint = b.post = b.unpost = b.approve = kDisabled;
    return;
  }
  if (!period.found || period.apStatus != 0) {
    b.changeNo = b.voiding = b.approve = b.post = b.unpost = kDisabled;
    PrintByMark(row.printed, b);
    return;
  }
  if (!row.headerFound) {
    b.changeNo = b.voiding = b.print = b.reprint = b.post = b.unpost = kDisabled;
  } else {
    PrintByMark(row.printed, b);
    if (rules.systemTypes && row.systemType) {
      b.post = b.unpost = b.voiding = b.changeNo = kDisabled;
    } else if (row.approved) {
      b.changeNo = b.voiding = kDisabled;
      // An approved, unposted document gets Post and not Unpost; once posted it is the reverse.
      b.post.enabled = !row.posted;
      b.unpost.enabled = row.posted;
    } else {
      b.post = b.unpost = kDisabled;
      if (row.voided) b.changeNo = b.voiding = b.print = b.reprint = kDisabled;
    }
  }
  // Set apart from the branches above: an approver whose own row is unticked may still approve
  // after the document counts as approved, until it is posted or voided.
  b.approve.enabled = row.loginHasRow && !row.loginRowApproved && !row.posted && !row.voided;
}

void ApplyRights(const OpeningListRights& rights, const OpeningListRules& rules,
                 OpeningListButtons& b) {
  if (!rights.insert) b.insert.enabled = false;
  if (!rights.change) b.change.enabled = false;
  if (!rights.remove) b.remove.enabled = false;
  if (!rights.post) b.post.visible = false;
  if (!rights.unpost) b.unpost.visible = false;
  if (!rights.print) b.printGroup.visible = false;
  if (!rights.reprint) (rules.reprintGroupHidden ? b.reprintGroup : b.reprint).visible = false;
  if (!rights.voiding) b.voiding.visible = false;
  if (!rights.approve) b.approve.visible = false;
  // Set outright both ways, unlike the lines above, which only take away.
  b.changeNo.visible = rules.changeNoByRight ? rights.changeNo : rights.supervisor;
}

}  // namespace

void ApplyOpeningPeriodRule(const ListPeriod& period, OpeningListButtons& b) {
  if (!period.found) return;
  if (!period.opening) {
    b.insert.enabled = b.change.enabled = b.remove.enabled = false;
  } else if (period.apStatus == 1 || period.apStatus == 2) {
    // Change stays enabled: with apStatus 1 in the opening period, a document can still be opened
    // but not added, deleted, posted or unposted.
    b.insert.enabled = b.remove.enabled = b.post.enabled = b.unpost.enabled = false;
  }
}

OpeningListButtons OpeningListState(const OpeningListRow& row, const ListPeriod& period,
                                    const OpeningListRights& rights,
                                    const OpeningListRules& rules) {
  OpeningListButtons b;
  FollowRow(row, period, rules, b);
  ApplyOpeningPeriodRule(period, b);
  ApplyRights(rights, rules, b);
  return b;
}

}  // namespace torva
