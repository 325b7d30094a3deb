// The buttons of the opening-document lists as tables over the highlighted document, the
// current period, the rights and each kind's rules: the period rule in and outside the
// opening-balance period, a missing or closed period that leaves only printing, the row
// rule through approval, posting and void, the payments' system types, and what each
// missing right hides or disables.

#include <gtest/gtest.h>

#include "torva/opening/OpeningListState.h"

namespace {

using torva::ButtonState;
using torva::ListPeriod;
using torva::OpeningListButtons;
using torva::OpeningListRights;
using torva::OpeningListRow;
using torva::OpeningListRules;
using torva::OpeningListState;

// The first flag is visibility and the second is enablement. They vary independently, so a hidden
// button still carries an enabled flag: kHidden and kHiddenOff look the same on screen but compare
// as different.
constexpr ButtonState kOn{true, true};
constexpr ButtonState kOff{true, false};
constexpr ButtonState kHidden{false, true};
constexpr ButtonState kHiddenOff{false, false};

// Invoices run on the default rules, so each flag set for the payments below marks a point where
// the two kinds part.
constexpr OpeningListRules kInvoices{};
// With systemTypes an approved row of a system type loses Post. With changeNoByRight the ChangeNo
// right decides instead of the supervisor flag. With reprintGroupHidden a missing Reprint right
// hides the group instead of the button.
constexpr OpeningListRules kPayments{
    .systemTypes = true, .changeNoByRight = true, .reprintGroupHidden = true};

// The status is 0 for an open period. The closed ones use 1 and 2, so the table covers two nonzero
// values that both have to count as closed.
const ListPeriod kOpening{.found = true, .apStatus = 0, .opening = true};
const ListPeriod kOpeningClosed{.found = true, .apStatus = 1, .opening = true};
const ListPeriod kLater{.found = true, .apStatus = 0, .opening = false};
const ListPeriod kLaterClosed{.found = true, .apStatus = 2, .opening = false};
// A missing period still expects Insert, Change and Delete on in the table below. It turns off
// Post, Unpost, Void, Approve and Change No, and leaves Print or Reprint to the printed mark.
const ListPeriod kMissing{.found = false};

const OpeningListRights kSupervisor{.supervisor = true};

// The login has an approval row that is not ticked yet, which is what enables Approve.
OpeningListRow Open() {
  return {.loginHasRow = true};
}
// The login's own row is ticked too, so Approve is off. The posted flag then chooses between Post
// and Unpost.
OpeningListRow Approved(bool posted) {
  return {.approved = true, .posted = posted, .loginHasRow = true, .loginRowApproved = true};
}

// One approved, unposted invoice shows the period rule. In the open opening period it can be
// posted and everything can be entered. Closing that period leaves Change and Print. In an open
// later period Post and Print remain, but nothing can be entered.
TEST(OpeningListStateTest, ThePeriodAndRowRulesOfBothKinds) {
  struct Case {
    const char* name;
    OpeningListRow row;
    ListPeriod period;
    // The rules are part of the case because the same row can give different results: an approved
    // row of a system type has Post off as a payment and on as an invoice.
    OpeningListRules rules;
    // insert, change, remove, post, unpost, void, approve, change no, print, reprint
    ButtonState expected[10];
  } cases[] = {
      {"an open invoice in the opening period",
       Open(),
       kOpening,
       kInvoices,
       {kOn, kOn, kOn, kOff, kOff, kOn, kOn, kOn, kOn, kOff}},
      {"an approved invoice",
       Approved(false),
       kOpening,
       kInvoices,
       {kOn, kOn, kOn, kOn, kOff, kOff, kOff, kOff, kOn, kOff}},
      {"an approved and posted payment",
       Approved(true),
       kOpening,
       kPayments,
       {kOn, kOn, kOn, kOff, kOn, kOff, kOff, kOff, kOn, kOff}},
      {"a printed void invoice",
       {.voided = true, .printed = true},
       kOpening,
       kInvoices,
       {kOn, kOn, kOn, kOff, kOff, kOff, kOff, kOff, kOff, kOff}},
      {"a printed open invoice",
       {.printed = true},
       kOpening,
       kInvoices,
       {kOn, kOn, kOn, kOff, kOff, kOn, kOff, kOn, kOff, kOn}},
      {"the login's row already ticked",
       {.loginHasRow = true, .loginRowApproved = true},
       kOpening,
       kInvoices,
       {kOn, kOn, kOn, kOff, kOff, kOn, kOff, kOn, kOn, kOff}},
      {"a payment of a system type",
       {.approved = true, .systemType = true},
       kOpening,
       kPayments,
       {kOn, kOn, kOn, kOff, kOff, kOff, kOff, kOff, kOn, kOff}},
      {"an invoice of a system type follows its state",
       {.approved = true, .systemType = true},
       kOpening,
       kInvoices,
       {kOn, kOn, kOn, kOn, kOff, kOff, kOff, kOff, kOn, kOff}},
      {"no rows",
       {.none = true},
       kOpening,
       kInvoices,
       {kOn, kOn, kOn, kOff, kOff, kOff, kOff, kOff, kOff, kOff}},
      {"the header gone",
       {.headerFound = false, .loginHasRow = true},
       kOpening,
       kPayments,
       {kOn, kOn, kOn, kOff, kOff, kOff, kOn, kOff, kOff, kOff}},
      {"a closed opening period keeps Change",
       Approved(false),
       kOpeningClosed,
       kInvoices,
       {kOff, kOn, kOff, kOff, kOff, kOff, kOff, kOff, kOn, kOff}},
      {"a later period: nothing entered",
       Approved(false),
       kLater,
       kInvoices,
       {kOff, kOff, kOff, kOn, kOff, kOff, kOff, kOff, kOn, kOff}},
      {"a later closed period: no Post nor Unpost",
       Approved(true),
       kLaterClosed,
       kInvoices,
       {kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOn, kOff}},
      {"a later closed period for payments",
       Approved(false),
       kLaterClosed,
       kPayments,
       {kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOn, kOff}},
      {"no current period: only printing",
       {.approved = true, .printed = true},
       kMissing,
       kInvoices,
       {kOn, kOn, kOn, kOff, kOff, kOff, kOff, kOff, kOff, kOn}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A supervisor who also holds ChangeNo satisfies the renumbering rule of both kinds, so any
    // button that is off in the table is off because of the row, the period or the system type.
    OpeningListRights rights = kSupervisor;
    rights.changeNo = true;
    OpeningListButtons b = OpeningListState(c.row, c.period, rights, c.rules);
    // The order here must match the expected columns and the names below. Swapping two entries
    // would compare the wrong buttons and report them under wrong names.
    const ButtonState got[10] = {b.insert,  b.change,  b.remove,   b.post,  b.unpost,
                                 b.voiding, b.approve, b.changeNo, b.print, b.reprint};
    const char* names[10] = {"insert", "change",  "delete",    "post",  "unpost",
                             "void",   "approve", "change no", "print", "reprint"};
    for (int i = 0; i < 10; ++i) {
      // Visibility and enablement are checked apart, so a failure tells which of the two went
      // wrong, and the remaining buttons are still checked.
      EXPECT_EQ(got[i].visible, c.expected[i].visible) << names[i];
      EXPECT_EQ(got[i].enabled, c.expected[i].enabled) << names[i];
    }
  }
}

TEST(OpeningListStateTest, MissingRightsHideOrDisableAndChangeNoFollowsEachKindsRule) {
  // The supervisor flag stays on while all the other rights are off, which shows that it does not
  // stand in for them except when renumbering invoices.
  OpeningListRights none{.insert = false,
                         .change = false,
                         .remove = false,
                         .post = false,
                         .unpost = false,
                         .print = false,
                         .reprint = false,
                         .voiding = false,
                         .changeNo = false,
                         .approve = false,
                         .supervisor = true};
  OpeningListButtons invoice = OpeningListState(Approved(false), kOpening, none, kInvoices);
  EXPECT_EQ(invoice.insert, kOff);
  EXPECT_EQ(invoice.change, kOff);
  EXPECT_EQ(invoice.remove, kOff);
  // Hiding leaves the state rule in place: the row is approved and unposted, so Post is hidden yet
  // enabled, while Unpost is hidden and disabled.
  EXPECT_EQ(invoice.post, kHidden);
  EXPECT_EQ(invoice.unpost, kHiddenOff);
  EXPECT_EQ(invoice.printGroup, kHidden);
  EXPECT_EQ(invoice.reprint, kHiddenOff);
  // For invoices the missing right hides the Reprint button itself and leaves its group visible.
  EXPECT_EQ(invoice.reprintGroup, kOn);
  EXPECT_EQ(invoice.voiding, kHiddenOff);
  EXPECT_EQ(invoice.approve, kHiddenOff);
  // A supervisor renumbers invoices whatever the rights say; nobody else does.
  EXPECT_EQ(OpeningListState(Open(), kOpening, none, kInvoices).changeNo, kOn);
  OpeningListRights clerk{.changeNo = true, .supervisor = false};
  // The right is held but the supervisor flag is not, so the button is hidden. It stays enabled
  // because the open document could be renumbered.
  EXPECT_EQ(OpeningListState(Open(), kOpening, clerk, kInvoices).changeNo, kHidden);
  // Payments follow the ChangeNo right alone, and a missing Reprint hides its group.
  EXPECT_EQ(OpeningListState(Open(), kOpening, clerk, kPayments).changeNo, kOn);
  OpeningListButtons payment = OpeningListState(Open(), kOpening, none, kPayments);
  // The supervisor flag does not help here, since payments look at the ChangeNo right.
  EXPECT_EQ(payment.changeNo, kHidden);
  EXPECT_EQ(payment.reprintGroup, kHidden);
  // The button inside the hidden group keeps its own visible flag. It is disabled because the
  // document has not been printed.
  EXPECT_EQ(payment.reprint, kOff);
  EXPECT_EQ(payment.approve, kHidden);
}

}  // namespace
