// The payment list's buttons as one table of cases: the highlighted payment's state, the
// tab, the current period (open, closed, missing, the opening-balance period) and the
// login's rights and level, each with every button's state; a closed period or a missing
// right always wins over what the payment would allow.

#include <gtest/gtest.h>

#include <string>

#include "torva/payment/PaymentListState.h"

namespace {

using torva::ButtonState;
using torva::PaymentButtons;
using torva::PaymentPeriod;
using torva::PaymentRights;
using torva::PaymentRow;

// The first flag is visible, the second enabled. Off is a button that shows but is greyed, Gone
// one that does not show.
constexpr ButtonState On{true, true}, Off{true, false}, Gone{false, false};

// Every button, in the order the expectations name them.
struct Expected {
  // The table fills these eight by position. They share one type, so changing their order would
  // still compile and would silently move each expectation to another button. The two flags after
  // them default to false, and a case writes them only when it expects a true.
  ButtonState change, preview, print, printForms, post, voiding, approve, allocate;
  bool unpost = false;
  bool reprintLabel = false;
};

// Comparing words makes a failure readable. The enabled flag of a hidden button is ignored, so two
// hidden states count as equal whatever that flag holds.
std::string Describe(const ButtonState& state) {
  return !state.visible ? "hidden" : state.enabled ? "enabled" : "disabled";
}

// The trace adds the case's name to each failure, and the checks do not stop at the first
// mismatch, so one run shows every button that differs.
void ExpectButtons(const PaymentButtons& b, const Expected& e, const std::string& name) {
  SCOPED_TRACE(name);
  EXPECT_EQ(Describe(b.change), Describe(e.change)) << "Change";
  EXPECT_EQ(Describe(b.preview), Describe(e.preview)) << "Preview";
  EXPECT_EQ(Describe(b.print), Describe(e.print)) << "Print";
  EXPECT_EQ(Describe(b.printForms), Describe(e.printForms)) << "Print2 to Print5";
  EXPECT_EQ(Describe(b.post), Describe(e.post)) << "Post";
  EXPECT_EQ(Describe(b.voiding), Describe(e.voiding)) << "Void";
  EXPECT_EQ(Describe(b.approve), Describe(e.approve)) << "Approve";
  EXPECT_EQ(Describe(b.allocate), Describe(e.allocate)) << "Allocate";
  EXPECT_EQ(b.unpost, e.unpost) << "Unpost caption";
  EXPECT_EQ(b.reprintLabel, e.reprintLabel) << "reprint label";
  // Insert and Delete have no column in the table because they are expected hidden in all its
  // cases.
  EXPECT_FALSE(b.insert.visible);
  EXPECT_FALSE(b.remove.visible);
}

// The defaults describe an open, existing, ordinary period and, in kAll, a login with its rights
// but without form sets. The constants with an initialiser depart from the defaults in one member
// each.
const PaymentPeriod kOpen{};
const PaymentPeriod kClosed{.apStatus = 1};
const PaymentPeriod kClosedForGood{.apStatus = 2};
const PaymentPeriod kMissing{.found = false};
const PaymentPeriod kOpening{.opening = true};
const PaymentRights kAll{};
const PaymentRights kFormSets{.useFormSet = true};

// The login is an approver whose own row is still open, so Approve is enabled in an open period.
PaymentRow Unapproved() {
  return {.loginApprover = true};
}
// The login's own row is ticked too, so Approve is disabled. A case about an approved payment that
// still waits for this login must clear loginRowApproved.
PaymentRow Approved() {
  return {.approved = true, .loginApprover = true, .loginRowApproved = true};
}

// The row variants differ from Unapproved or Approved in a single flag, so a changed expectation
// can be put down to that flag.
TEST(PaymentListState, EveryButtonFollowsTheRowThePeriodAndTheRights) {
  PaymentRow voided = Unapproved();
  voided.voided = true;
  PaymentRow posted = Approved();
  posted.posted = true;
  PaymentRow allocatedInForm = Approved();
  allocatedInForm.allocatedInForm = true;
  PaymentRow system = Approved();
  system.systemType = true;
  PaymentRow emptyTab = Unapproved();
  emptyTab.tabHasRows = false;
  PaymentRow gone = Unapproved();
  gone.headerFound = false;
  PaymentRow notApprover = Unapproved();
  notApprover.loginApprover = false;
  PaymentRow approvedAwaitingLogin = Approved();
  approvedAwaitingLogin.loginRowApproved = false;
  PaymentRow printed = Unapproved();
  printed.printed = true;

  PaymentRights noChange = kAll;
  noChange.change = false;
  // With these rights missing the four buttons are expected to disappear, not just to be greyed.
  // Print stays enabled because the print rights keep their defaults.
  PaymentRights noActions{
      .postUnpost = false, .voiding = false, .approve = false, .preview = false};
  PaymentRights printOnly = kAll;
  printOnly.reprint = false;
  PaymentRights reprintOnly = kAll;
  reprintOnly.print = false;
  PaymentRights noPrinting = kAll;
  noPrinting.print = noPrinting.reprint = false;
  // Copied after both print rights were cleared, so that only the supervisor flag can bring Print
  // back.
  PaymentRights supervisorWithoutPrinting = noPrinting;
  supervisorWithoutPrinting.supervisor = true;

  // Reading a row: "approved and posted" expects Change, Preview and Print enabled, the print
  // forms disabled for want of form sets, Post enabled, Void and Approve disabled, Allocate
  // enabled, and its last true is the Unpost caption. The void payment appears twice: Print is
  // disabled in an open period but enabled in one closed for good, so the period is decided before
  // the void mark.
  struct Case {
    std::string name;
    PaymentRow row;
    PaymentPeriod period;
    PaymentRights rights;
    Expected expected;
  } cases[] = {
      {"no rows", {.none = true}, kOpen, kAll, {On, Off, Off, Off, Off, Off, Off, Gone}},
      {"unapproved, the login's row open",
       Unapproved(),
       kOpen,
       kAll,
       {On, On, On, Off, Off, On, On, Gone}},
      {"unapproved with form sets",
       Unapproved(),
       kOpen,
       kFormSets,
       {On, On, On, On, Off, On, On, Gone}},
      {"login no approver", notApprover, kOpen, kAll, {On, On, On, Off, Off, On, Off, Gone}},
      {"void", voided, kOpen, kFormSets, {On, On, Off, Off, Off, Off, Off, Gone}},
      {"approved", approvedAwaitingLogin, kOpen, kAll, {On, On, On, Off, On, Off, On, On}},
      {"approved, the login ticked", Approved(), kOpen, kAll, {On, On, On, Off, On, Off, Off, On}},
      {"approved, allocated in the form",
       allocatedInForm,
       kOpen,
       kAll,
       {On, On, On, Off, On, Off, Off, Gone}},
      {"approved and posted", posted, kOpen, kAll, {On, On, On, Off, On, Off, Off, On, true}},
      {"system type, approved", system, kOpen, kAll, {On, On, On, Off, Off, Off, Off, On}},
      {"the tab's count is 0", emptyTab, kOpen, kAll, {On, On, Off, Off, Off, Off, On, Gone}},
      {"header gone", gone, kOpen, kFormSets, {On, On, Off, Off, Off, Off, On, Gone}},
      {"closed period",
       approvedAwaitingLogin,
       kClosed,
       kFormSets,
       {On, On, On, On, Off, Off, Off, Gone}},
      {"closed for good, void",
       voided,
       kClosedForGood,
       kFormSets,
       {On, On, On, Off, Off, Off, Off, Gone}},
      {"missing period", Unapproved(), kMissing, kAll, {On, On, On, Off, Off, Off, Off, Gone}},
      {"opening-balance period",
       Unapproved(),
       kOpening,
       kAll,
       {Off, On, On, Off, Off, On, On, Gone}},
      {"without Change", Unapproved(), kOpen, noChange, {Off, On, On, Off, Off, On, On, Gone}},
      {"without the action rights",
       approvedAwaitingLogin,
       kOpen,
       noActions,
       {On, Gone, On, Off, Gone, Gone, Gone, On}},
      {"printed, Print without Reprint",
       printed,
       kOpen,
       printOnly,
       {On, On, Gone, Off, Off, On, On, Gone, false, true}},
      {"unprinted, Print without Reprint",
       Unapproved(),
       kOpen,
       printOnly,
       {On, On, On, Off, Off, On, On, Gone}},
      {"unprinted, Reprint without Print",
       Unapproved(),
       kOpen,
       reprintOnly,
       {On, On, Gone, Off, Off, On, On, Gone}},
      {"printed, Reprint without Print",
       printed,
       kOpen,
       reprintOnly,
       {On, On, On, Off, Off, On, On, Gone, false, true}},
      {"printed, a supervisor without print rights",
       printed,
       kOpen,
       supervisorWithoutPrinting,
       {On, On, On, Off, Off, On, On, Gone, false, true}},
  };
  for (const Case& c : cases) {
    ExpectButtons(torva::PaymentListState(c.row, c.period, c.rights), c.expected, c.name);
  }
}

// The group's visibility is not part of Expected, so the table does not cover it.
TEST(PaymentListState, ThePrintGroupShowsOnlyWithAPrintRightOrAsSupervisor) {
  PaymentRights none{.print = false, .reprint = false};
  EXPECT_FALSE(torva::PaymentListState(Unapproved(), kOpen, none).printGroup.visible);
  none.supervisor = true;
  EXPECT_TRUE(torva::PaymentListState(Unapproved(), kOpen, none).printGroup.visible);
  // Only Print is cleared here. Reprint keeps its default, and that one right is enough to show
  // the group.
  PaymentRights reprint{.print = false};
  EXPECT_TRUE(torva::PaymentListState(Unapproved(), kOpen, reprint).printGroup.visible);
}

// The same approved payment goes through both periods: the closed one takes Post and leaves
// Change, the opening one does the reverse.
TEST(PaymentListState, AClosedPeriodDisablesPostAndTheOpeningPeriodChange) {
  PaymentButtons closed = torva::PaymentListState(Approved(), kClosed, kAll);
  EXPECT_FALSE(closed.post.enabled);
  EXPECT_TRUE(closed.change.enabled);
  PaymentButtons opening = torva::PaymentListState(Approved(), kOpening, kAll);
  EXPECT_FALSE(opening.change.enabled);
  EXPECT_TRUE(opening.post.enabled);
}

TEST(PaymentListState, EachPrintFormButtonFollowsItsOwnRight) {
  // Form sets must be in use, since the print forms are disabled without them.
  PaymentRights rights = kFormSets;
  rights.printForms[1] = false;
  PaymentButtons b = torva::PaymentListState(Unapproved(), kOpen, rights);
  EXPECT_TRUE(b.printFormShown[0]);
  EXPECT_FALSE(b.printFormShown[1]);
  EXPECT_TRUE(b.printFormShown[2]);
  EXPECT_TRUE(b.printFormShown[3]);
  // The four buttons share one enabled state, while each has its own shown flag. Losing the right
  // to the second hides that button and leaves the group enabled.
  EXPECT_TRUE(b.printForms.enabled);
}

}  // namespace
