// The purchase invoice list's buttons as tables of cases: the highlighted invoice's state
// (none, gone, new, partly approved, approved, posted, void, printed), the current period
// (open, closed, closed for good, missing, the opening-balance period) and the login's
// rights, level and user group, each with every button's state; a closed period or a
// missing right always wins over what the invoice would allow.

#include <gtest/gtest.h>

#include <string>

#include "torva/frame/DocumentListState.h"

namespace {

using torva::ButtonState;
using torva::DocumentListButtons;
using torva::DocumentListRights;
using torva::DocumentListRow;
using torva::ListPeriod;

// The braces fill visible first and enabled second, so Off is a button still on show but greyed,
// and Gone is one taken away altogether. The tables rely on that difference: a missing Insert
// right expects Off, a missing Void right expects Gone.
constexpr ButtonState On{true, true}, Off{true, false}, Gone{false, false};

// Visibility is tested first, so a hidden button reads "hidden" whatever its enabled flag holds.
// Comparing these words instead of the two flags means a leftover enabled flag on a hidden button
// fails no case, and a failure prints a readable state.
std::string Describe(const ButtonState& state) {
  return !state.visible ? "hidden" : state.enabled ? "enabled" : "disabled";
}

// The buttons the row and the period decide, in the order the expectations name them.
struct RowExpected {
  // The cases fill this struct by position, so reordering or inserting a member silently shifts
  // the expectations in every row of the table. Ten button states come first, then the two caption
  // flags; the printed case has to write false for unpost to reach reprintLabel.
  ButtonState insert, change, remove, preview, approve, print, post, createInvoice, printForms,
      voiding;
  bool unpost = false;
  bool reprintLabel = false;
};

// These are EXPECT checks, not ASSERT, so one run reports every wrong button of a case. The caller
// must set a SCOPED_TRACE, because the messages here name the button but not the case.
void ExpectRowButtons(const DocumentListButtons& b, const RowExpected& e) {
  EXPECT_EQ(Describe(b.insert), Describe(e.insert)) << "Insert";
  EXPECT_EQ(Describe(b.change), Describe(e.change)) << "Change";
  EXPECT_EQ(Describe(b.remove), Describe(e.remove)) << "Delete";
  EXPECT_EQ(Describe(b.preview), Describe(e.preview)) << "Preview";
  EXPECT_EQ(Describe(b.approve), Describe(e.approve)) << "Approve";
  EXPECT_EQ(Describe(b.print), Describe(e.print)) << "Print";
  EXPECT_EQ(Describe(b.post), Describe(e.post)) << "Post";
  EXPECT_EQ(Describe(b.createInvoice), Describe(e.createInvoice)) << "Create Invoice";
  EXPECT_EQ(Describe(b.printForms), Describe(e.printForms)) << "Print2 to Print5";
  EXPECT_EQ(Describe(b.voiding), Describe(e.voiding)) << "Void";
  EXPECT_EQ(b.unpost, e.unpost) << "Unpost caption";
  EXPECT_EQ(b.reprintLabel, e.reprintLabel) << "reprint caption";
}

// Each period below differs from this default one in a single member, so a changed button can be
// put down to that one condition.
const ListPeriod kOpen{};
const ListPeriod kClosed{.apStatus = 1};
const ListPeriod kClosedForGood{.apStatus = 2};
const ListPeriod kMissing{.found = false};
const ListPeriod kOpening{.opening = true};
// A supervisor sees Change No, so that the row rule's effect on it shows.
const DocumentListRights kAll{.supervisor = true};
// With form sets in use, the same new invoice has Print2 to Print5 enabled, where kAll leaves them
// disabled.
const DocumentListRights kFormSets{.supervisor = true, .useFormSet = true};

// The starting row for nearly every case: the login may approve and its own approval row is still
// open. A case changes only the flags it is about and leaves the other members at their defaults.
DocumentListRow Fresh() {
  return {.loginApprover = true, .loginOwnsRow = true};
}

TEST(InvoiceListState, TheRowAndThePeriodDecideTheActions) {
  DocumentListRow partly = Fresh();
  partly.partlyApproved = true;
  DocumentListRow approved = Fresh();
  approved.approved = true;
  approved.loginRowApproved = true;
  DocumentListRow awaiting = Fresh();
  awaiting.approved = true;
  // Copied from approved after its loginRowApproved was set, so a posted row is also approved and
  // ticked by the login. Moving this above those assignments would change what the case tests.
  DocumentListRow posted = approved;
  posted.posted = true;
  DocumentListRow voided = Fresh();
  voided.voided = true;
  DocumentListRow gone = Fresh();
  gone.headerFound = false;
  DocumentListRow notApprover = Fresh();
  notApprover.loginApprover = notApprover.loginOwnsRow = false;
  DocumentListRow printed = Fresh();
  printed.printed = true;

  // Two rows show the period at work on the same awaiting invoice. Open, it has Insert, Delete,
  // Approve, Post and Create Invoice enabled; closed, all five are disabled while Change, Preview
  // and Print stay enabled. Print2 to Print5 go the other way there only because the closed case
  // also uses form sets.
  struct Case {
    std::string name;
    DocumentListRow row;
    ListPeriod period;
    DocumentListRights rights;
    RowExpected expected;
    ButtonState changeNo;
  } cases[] = {
      {"no rows", {.none = true}, kOpen, kAll, {On, On, On, Off, Off, Off, Off, On, Off, Off}, Off},
      {"new, the login's row open",
       Fresh(),
       kOpen,
       kAll,
       {On, On, On, On, On, On, Off, On, Off, On},
       On},
      {"new with form sets",
       Fresh(),
       kOpen,
       kFormSets,
       {On, On, On, On, On, On, Off, On, On, On},
       On},
      {"new, the login approves nothing",
       notApprover,
       kOpen,
       kAll,
       {On, On, On, On, Off, On, Off, On, Off, On},
       On},
      {"partly approved", partly, kOpen, kAll, {On, On, On, On, On, On, Off, On, Off, Off}, Off},
      {"approved, awaiting the login",
       awaiting,
       kOpen,
       kAll,
       {On, On, On, On, On, On, On, On, Off, Off},
       Off},
      {"approved, the login ticked",
       approved,
       kOpen,
       kAll,
       {On, On, On, On, Off, On, On, On, Off, Off},
       Off},
      {"posted", posted, kOpen, kAll, {On, On, On, On, Off, On, On, On, Off, Off, true}, Off},
      {"void", voided, kOpen, kFormSets, {On, On, On, On, Off, Off, Off, On, Off, Off}, Off},
      {"printed",
       printed,
       kOpen,
       kAll,
       {On, On, On, On, On, On, Off, On, Off, On, false, true},
       On},
      {"header gone", gone, kOpen, kFormSets, {On, On, On, Off, On, Off, Off, On, Off, Off}, Off},
      {"closed period, approved",
       awaiting,
       kClosed,
       kFormSets,
       {Off, On, Off, On, Off, On, Off, Off, On, Off},
       Off},
      {"closed for good, void",
       voided,
       kClosedForGood,
       kFormSets,
       {Off, On, Off, On, Off, On, Off, Off, Off, Off},
       Off},
      {"missing period",
       Fresh(),
       kMissing,
       kAll,
       {On, On, On, On, Off, On, Off, Off, Off, Off},
       Off},
      {"opening-balance period",
       awaiting,
       kOpening,
       kAll,
       {Off, Off, Off, On, On, On, On, Off, Off, Off},
       Off},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentListButtons b = torva::DocumentListState(c.row, c.period, c.rights);
    ExpectRowButtons(b, c.expected);
    // Checked apart because RowExpected has no member for Change No.
    EXPECT_EQ(Describe(b.changeNo), Describe(c.changeNo)) << "Change No";
  }
}

TEST(InvoiceListState, ThePeriodRuleAloneDisablesOnlyItsButtons) {
  struct Case {
    std::string name;
    ListPeriod period;
    bool insert, change, remove, post, createInvoice;  // enabled afterwards
  } cases[] = {
      {"open", kOpen, true, true, true, true, true},
      {"closed", kClosed, false, true, false, false, false},
      {"closed for good", kClosedForGood, false, true, false, false, false},
      {"opening-balance", kOpening, false, false, false, true, false},
      {"missing", kMissing, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same default buttons, with no row or rights involved, so
    // differences between the cases come from the period alone.
    DocumentListButtons b;
    torva::ApplyDocumentPeriodRule(c.period, b);
    EXPECT_EQ(b.insert.enabled, c.insert);
    EXPECT_EQ(b.change.enabled, c.change);
    EXPECT_EQ(b.remove.enabled, c.remove);
    EXPECT_EQ(b.post.enabled, c.post);
    EXPECT_EQ(b.createInvoice.enabled, c.createInvoice);
    // The rule leaves Void, Approve and Print enabled in all five periods. Approve is still
    // disabled for a closed period in the first test, so that effect belongs to DocumentListState
    // and not to this rule.
    EXPECT_TRUE(b.voiding.enabled && b.approve.enabled && b.print.enabled);
  }
}

TEST(InvoiceListState, EachRightGovernsItsControls) {
  DocumentListRow approved = Fresh();
  approved.approved = true;
  DocumentListRow printed = Fresh();
  printed.printed = true;
  // Takes a pointer to one right and clears just that one, relying on the other rights being
  // granted by default. changeNoGroup is set so that Change No is not hidden for want of the user
  // group.
  auto without = [](bool DocumentListRights::*right) {
    DocumentListRights rights{.changeNoGroup = true};
    rights.*right = false;
    return rights;
  };
  // Each case checks one control, named by a member pointer. Post uses an approved row, where the
  // button would otherwise be enabled. Print follows the print right while the invoice is
  // unprinted and the reprint right once it is printed, hence the four crossed cases.
  // restrictChangeNo works in reverse: holding it hides Change No, except for a supervisor.
  struct Case {
    std::string name;
    DocumentListRow row;
    DocumentListRights rights;
    ButtonState DocumentListButtons::*control;
    ButtonState expected;
  } cases[] = {
      {"Insert", Fresh(), without(&DocumentListRights::insert), &DocumentListButtons::insert, Off},
      {"Change", Fresh(), without(&DocumentListRights::change), &DocumentListButtons::change, Off},
      {"Delete", Fresh(), without(&DocumentListRights::remove), &DocumentListButtons::remove, Off},
      {"Post/Unpost", approved, without(&DocumentListRights::postUnpost), &DocumentListButtons::post,
       Gone},
      {"Void", Fresh(), without(&DocumentListRights::voiding), &DocumentListButtons::voiding, Gone},
      {"Approve", Fresh(), without(&DocumentListRights::approve), &DocumentListButtons::approve,
       Gone},
      {"Preview", Fresh(), without(&DocumentListRights::preview), &DocumentListButtons::preview,
       Gone},
      {"Create Invoice", Fresh(), without(&DocumentListRights::createInvoice),
       &DocumentListButtons::createInvoice, Gone},
      {"Reprint hides its group", Fresh(), without(&DocumentListRights::reprint),
       &DocumentListButtons::reprintGroup, Gone},
      {"Print, unprinted", Fresh(), without(&DocumentListRights::print), &DocumentListButtons::print,
       Gone},
      {"Print, printed", printed, without(&DocumentListRights::print), &DocumentListButtons::print,
       On},
      {"Reprint, printed", printed, without(&DocumentListRights::reprint),
       &DocumentListButtons::print, Gone},
      {"Reprint, unprinted", Fresh(), without(&DocumentListRights::reprint),
       &DocumentListButtons::print, On},
      {"Restrict ChangeNo is not held", Fresh(), DocumentListRights{.changeNoGroup = true},
       &DocumentListButtons::changeNo, On},
      {"Restrict ChangeNo held", Fresh(),
       DocumentListRights{.restrictChangeNo = true, .changeNoGroup = true},
       &DocumentListButtons::changeNo, Gone},
      {"Restrict ChangeNo held by a supervisor", Fresh(),
       DocumentListRights{.restrictChangeNo = true, .supervisor = true},
       &DocumentListButtons::changeNo, On},
      {"another user group", Fresh(), DocumentListRights{}, &DocumentListButtons::changeNo, Gone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The period is open throughout, so it cannot be the cause of a disabled or hidden control.
    DocumentListButtons b = torva::DocumentListState(c.row, kOpen, c.rights);
    EXPECT_EQ(Describe(b.*c.control), Describe(c.expected));
  }
  // Neither printing right: the print group goes, unless the login is a supervisor.
  DocumentListRights noPrinting{.print = false, .reprint = false};
  EXPECT_FALSE(torva::DocumentListState(Fresh(), kOpen, noPrinting).printGroup.visible);
  // The same rights object is reused, so this must follow the check above, which needs a login
  // that is no supervisor.
  noPrinting.supervisor = true;
  DocumentListButtons supervised = torva::DocumentListState(printed, kOpen, noPrinting);
  EXPECT_TRUE(supervised.printGroup.visible);
  EXPECT_TRUE(supervised.print.visible);
  // Print2 to Print5 each follow their right; the net amount the Price right.
  DocumentListRights some{};
  // Index 0 stands for Print2, so index 2 withdraws Print4 and the other three must stay shown.
  some.printForms[2] = false;
  some.price = false;
  DocumentListButtons b = torva::DocumentListState(Fresh(), kOpen, some);
  EXPECT_TRUE(b.printFormShown[0] && b.printFormShown[1] && b.printFormShown[3]);
  EXPECT_FALSE(b.printFormShown[2]);
  EXPECT_FALSE(b.netAmountShown);
  // The counter-check: with default rights the net amount is shown, so hiding it above was due to
  // the Price right.
  EXPECT_TRUE(torva::DocumentListState(Fresh(), kOpen, {}).netAmountShown);
}

}  // namespace
