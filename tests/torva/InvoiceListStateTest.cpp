// The purchase invoice list's buttons as tables of cases: the highlighted invoice's state
// (none, gone, new, partly approved, approved, posted, void, printed), the current period
// (open, closed, closed for good, missing, the opening-balance period) and the login's
// rights, level and user group, each with every button's state; a closed period or a
// missing right always wins over what the invoice would allow.

#include <gtest/gtest.h>

#include <string>

#include "torva/purchase/InvoiceListState.h"

namespace {

using torva::ButtonState;
using torva::InvoiceListButtons;
using torva::InvoiceListRights;
using torva::InvoiceListRow;
using torva::ListPeriod;

constexpr ButtonState On{true, true}, Off{true, false}, Gone{false, false};

std::string Describe(const ButtonState& state) {
  return !state.visible ? "hidden" : state.enabled ? "enabled" : "disabled";
}

// The buttons the row and the period decide, in the order the expectations name them.
struct RowExpected {
  ButtonState insert, change, remove, preview, approve, print, post, createInvoice, printForms,
      voiding;
  bool unpost = false;
  bool reprintLabel = false;
};

void ExpectRowButtons(const InvoiceListButtons& b, const RowExpected& e) {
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

const ListPeriod kOpen{};
const ListPeriod kClosed{.apStatus = 1};
const ListPeriod kClosedForGood{.apStatus = 2};
const ListPeriod kMissing{.found = false};
const ListPeriod kOpening{.opening = true};
// A supervisor sees Change No, so that the row rule's effect on it shows.
const InvoiceListRights kAll{.supervisor = true};
const InvoiceListRights kFormSets{.supervisor = true, .useFormSet = true};

InvoiceListRow Fresh() {
  return {.loginApprover = true, .loginOwnsRow = true};
}

TEST(InvoiceListState, TheRowAndThePeriodDecideTheActions) {
  InvoiceListRow partly = Fresh();
  partly.partlyApproved = true;
  InvoiceListRow approved = Fresh();
  approved.approved = true;
  approved.loginRowApproved = true;
  InvoiceListRow awaiting = Fresh();
  awaiting.approved = true;
  InvoiceListRow posted = approved;
  posted.posted = true;
  InvoiceListRow voided = Fresh();
  voided.voided = true;
  InvoiceListRow gone = Fresh();
  gone.headerFound = false;
  InvoiceListRow notApprover = Fresh();
  notApprover.loginApprover = notApprover.loginOwnsRow = false;
  InvoiceListRow printed = Fresh();
  printed.printed = true;

  struct Case {
    std::string name;
    InvoiceListRow row;
    ListPeriod period;
    InvoiceListRights rights;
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
    InvoiceListButtons b = torva::InvoiceListState(c.row, c.period, c.rights);
    ExpectRowButtons(b, c.expected);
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
    InvoiceListButtons b;
    torva::ApplyInvoicePeriodRule(c.period, b);
    EXPECT_EQ(b.insert.enabled, c.insert);
    EXPECT_EQ(b.change.enabled, c.change);
    EXPECT_EQ(b.remove.enabled, c.remove);
    EXPECT_EQ(b.post.enabled, c.post);
    EXPECT_EQ(b.createInvoice.enabled, c.createInvoice);
    EXPECT_TRUE(b.voiding.enabled && b.approve.enabled && b.print.enabled);
  }
}

TEST(InvoiceListState, EachRightGovernsItsControls) {
  InvoiceListRow approved = Fresh();
  approved.approved = true;
  InvoiceListRow printed = Fresh();
  printed.printed = true;
  auto without = [](bool InvoiceListRights::*right) {
    InvoiceListRights rights{.changeNoGroup = true};
    rights.*right = false;
    return rights;
  };
  struct Case {
    std::string name;
    InvoiceListRow row;
    InvoiceListRights rights;
    ButtonState InvoiceListButtons::*control;
    ButtonState expected;
  } cases[] = {
      {"Insert", Fresh(), without(&InvoiceListRights::insert), &InvoiceListButtons::insert, Off},
      {"Change", Fresh(), without(&InvoiceListRights::change), &InvoiceListButtons::change, Off},
      {"Delete", Fresh(), without(&InvoiceListRights::remove), &InvoiceListButtons::remove, Off},
      {"Post/Unpost", approved, without(&InvoiceListRights::postUnpost), &InvoiceListButtons::post,
       Gone},
      {"Void", Fresh(), without(&InvoiceListRights::voiding), &InvoiceListButtons::voiding, Gone},
      {"Approve", Fresh(), without(&InvoiceListRights::approve), &InvoiceListButtons::approve,
       Gone},
      {"Preview", Fresh(), without(&InvoiceListRights::preview), &InvoiceListButtons::preview,
       Gone},
      {"Create Invoice", Fresh(), without(&InvoiceListRights::createInvoice),
       &InvoiceListButtons::createInvoice, Gone},
      {"Reprint hides its group", Fresh(), without(&InvoiceListRights::reprint),
       &InvoiceListButtons::reprintGroup, Gone},
      {"Print, unprinted", Fresh(), without(&InvoiceListRights::print), &InvoiceListButtons::print,
       Gone},
      {"Print, printed", printed, without(&InvoiceListRights::print), &InvoiceListButtons::print,
       On},
      {"Reprint, printed", printed, without(&InvoiceListRights::reprint),
       &InvoiceListButtons::print, Gone},
      {"Reprint, unprinted", Fresh(), without(&InvoiceListRights::reprint),
       &InvoiceListButtons::print, On},
      {"Restrict ChangeNo is not held", Fresh(), InvoiceListRights{.changeNoGroup = true},
       &InvoiceListButtons::changeNo, On},
      {"Restrict ChangeNo held", Fresh(),
       InvoiceListRights{.restrictChangeNo = true, .changeNoGroup = true},
       &InvoiceListButtons::changeNo, Gone},
      {"Restrict ChangeNo held by a supervisor", Fresh(),
       InvoiceListRights{.restrictChangeNo = true, .supervisor = true},
       &InvoiceListButtons::changeNo, On},
      {"another user group", Fresh(), InvoiceListRights{}, &InvoiceListButtons::changeNo, Gone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InvoiceListButtons b = torva::InvoiceListState(c.row, kOpen, c.rights);
    EXPECT_EQ(Describe(b.*c.control), Describe(c.expected));
  }
  // Neither printing right: the print group goes, unless the login is a supervisor.
  InvoiceListRights noPrinting{.print = false, .reprint = false};
  EXPECT_FALSE(torva::InvoiceListState(Fresh(), kOpen, noPrinting).printGroup.visible);
  noPrinting.supervisor = true;
  InvoiceListButtons supervised = torva::InvoiceListState(printed, kOpen, noPrinting);
  EXPECT_TRUE(supervised.printGroup.visible);
  EXPECT_TRUE(supervised.print.visible);
  // Print2 to Print5 each follow their right; the net amount the Price right.
  InvoiceListRights some{};
  some.printForms[2] = false;
  some.price = false;
  InvoiceListButtons b = torva::InvoiceListState(Fresh(), kOpen, some);
  EXPECT_TRUE(b.printFormShown[0] && b.printFormShown[1] && b.printFormShown[3]);
  EXPECT_FALSE(b.printFormShown[2]);
  EXPECT_FALSE(b.netAmountShown);
  EXPECT_TRUE(torva::InvoiceListState(Fresh(), kOpen, {}).netAmountShown);
}

}  // namespace
