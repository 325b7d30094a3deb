// The payment-run list: its buttons as one table of states, periods and rights, and the
// window played through the scripted driver on each engine: which runs it lists, the
// buttons of each state, building a sheet, confirming, unconfirming and voiding, each
// write refused where another session changed the run first, and the history question
// that failed keeping the run confirmed.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LedgerWindowTest.h"
#include "platform/quarn/Globals.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/payrun/PaymentRunListState.h"
#include "torva/payrun/PaymentRunWindows.h"

namespace {

using torva::ButtonState;
using torva::ListPeriod;
using torva::PaymentRunButtons;
using torva::PaymentRunListState;
using torva::PaymentRunRights;
using torva::PaymentRunRow;
using Strings = std::vector<std::string>;

// Each pair reads {visible, enabled}. A missing right only hides the button and leaves the enabled
// half to the run's state, so kOn turns into kGoneUsable and kOff into kGone.
constexpr ButtonState kOn{true, true}, kOff{true, false}, kGone{false, false},
    kGoneUsable{false, true};

// One line of the button table: the three inputs of PaymentRunListState and what must come out.
// Both vectors are compared by position, so their order has to stay the order in which the test
// collects the buttons.
struct StateCase {
  const char* what;
  PaymentRunRow row;
  ListPeriod period;
  PaymentRunRights rights;
  // Payment Run, Sheet, Confirm, Unconfirm, Print Sheet, Print Result, Void.
  std::vector<ButtonState> shown;
  // Insert, Change, Delete, all hidden.
  std::vector<bool> keys;
};

// Checks the button rules without a window or an engine. The state cases hold full rights and an
// open period; the later cases change one input at a time, so a failing line points at one rule.
TEST(PaymentRunListState, TheButtonsFollowTheRunThePeriodAndTheRights) {
  // A row counts as no run unless none is set to false, which is why the empty row needs no
  // initializer. hasLines is what separates a built sheet from a new run: it moves the enabled
  // button from Payment Run to Sheet.
  const PaymentRunRow fresh{.none = false}, built{.none = false, .hasLines = true},
      confirmed{.none = false, .confirmed = true, .hasLines = true},
      freshVoid{.none = false, .voided = true},
      builtVoid{.none = false, .voided = true, .hasLines = true}, empty{};
  // The defaults describe a period that exists and is open. A closed and a missing period must
  // both switch off the seven buttons and the three keys, even for a built run that could
  // otherwise be confirmed.
  const ListPeriod open{}, closed{.apStatus = 1}, missing{.found = false};
  // Rights default to granted, so a case names only those it takes away.
  const PaymentRunRights all{};
  const StateCase cases[] = {
      {"new", fresh, open, all, {kOn, kOff, kGone, kGone, kOff, kOff, kOn}, {true, true, true}},
      {"new, void", freshVoid, open, all, {kOff, kOff, kGone, kGone, kOff, kOff, kOff},
       {true, false, false}},
      {"sheet built", built, open, all, {kOff, kOn, kOn, kGone, kOn, kOn, kOn}, {true, true, true}},
      {"sheet built, void", builtVoid, open, all, {kOff, kOn, kGone, kGone, kOn, kOn, kOff},
       {true, true, true}},
      {"confirmed", confirmed, open, all, {kOff, kOn, kGone, kOn, kOn, kOn, kOff},
       {true, true, true}},
      // A first run of a period is created from an empty list.
      {"empty list", empty, open, all, {kOff, kOff, kGone, kGone, kOff, kOff, kOff},
       {true, false, false}},
      {"period closed", built, closed, all, {kOff, kOff, kGone, kGone, kOff, kOff, kOff},
       {false, false, false}},
      {"no period", built, missing, all, {kOff, kOff, kGone, kGone, kOff, kOff, kOff},
       {false, false, false}},
      {"without Confirm", built, open, {.confirm = false},
       {kOff, kOn, kGoneUsable, kGone, kOn, kOn, kOn}, {true, true, true}},
      {"without Unconfirm", confirmed, open, {.unconfirm = false},
       {kOff, kOn, kGone, kGoneUsable, kOn, kOn, kOff}, {true, true, true}},
      // Print takes Print Sheet with it, not Print Result.
      {"without Print", built, open, {.print = false},
       {kOff, kOn, kOn, kGone, kGoneUsable, kOn, kOn}, {true, true, true}},
      {"without Print Result", built, open, {.printResult = false},
       {kOff, kOn, kOn, kGone, kOn, kGoneUsable, kOn}, {true, true, true}},
      {"without Payment Run, Sheet, Void", fresh, open,
       {.paymentRun = false, .paymentSheet = false, .voiding = false},
       {kGoneUsable, kGone, kGone, kGone, kOff, kOff, kGoneUsable}, {true, true, true}},
      {"without Insert and Delete", built, open, {.insert = false, .remove = false},
       {kOff, kOn, kOn, kGone, kOn, kOn, kOn}, {false, true, false}},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.what);
    PaymentRunButtons b = PaymentRunListState(c.row, c.period, c.rights);
    // Comparing the whole row at once shows all seven buttons in one failure. For a fresh run
    // without the Payment Run, Sheet and Void rights, the first and last are hidden but enabled,
    // while Sheet is hidden and disabled because there are no lines yet.
    EXPECT_EQ((std::vector<ButtonState>{b.paymentRun, b.paymentSheet, b.confirm, b.unconfirm,
                                        b.printSheet, b.printResult, b.voiding}),
              c.shown);
    EXPECT_EQ((std::vector<bool>{b.insert.enabled, b.change.enabled, b.remove.enabled}), c.keys);
    // Insert, Change and Delete are reached by key or double-click, so no state, period or right
    // may make them visible; only their enabled half varies.
    EXPECT_FALSE(b.insert.visible || b.change.visible || b.remove.visible);
  }
}

// First step of each list script: the list window has to open under this title before a button can
// be addressed.
constexpr const char* kRuns = "window \"Payment Run\"\n";

// Plays the list against seven seeded runs, one for each state the buttons tell apart and three
// that the list must leave out. Tests change rows through SQL, play a script and then read the
// flags back from the table, so a write is judged by what was stored and not only by what the
// window shows.
class PaymentRunListTest : public torvatest::LedgerWindowTest {
 protected:
  // The base goes first, since the rows need its database. Returning here ends only SetUp, so the
  // tests ask Ready() again before they touch the tables.
  void SetUp() override {
    LedgerWindowTest::SetUp();
    if (!Ready()) return;
    // Run 1 new, run 2 with its sheet, run 3 confirmed, run 4 void with lines; then runs
    // the list leaves out: of March, of entity E2, of site S2.
    AddRun(1, "2026-02-10");
    AddRun(2, "2026-02-11", {.lines = true});
    AddRun(3, "2026-02-12", {.lines = true, .confirmed = true});
    AddRun(4, "2026-02-13", {.lines = true, .voided = true});
    AddRun(5, "2026-03-02");
    AddRun(6, "2026-02-14", {.entity = "E2"});
    AddRun(7, "2026-02-15", {.site = "S2"});
  }

  // The defaults give a new run of entity E1 at site S1. Callers use designated initializers,
  // which must follow the order of declaration: a new field placed between these is fine, but
  // reordering them breaks calls such as {.lines = true, .voided = true}.
  struct RunShape {
    const char* entity = "E1";
    const char* site = "S1";
    bool lines = false;
    bool confirmed = false;
    bool voided = false;
  };
  // Inserts the header as neither void nor confirmed, then its line, and sets the flags last by
  // update. The insert gives no OrderNo, yet the scripts pick runs by one made of entity, date and
  // counter: run 1 of 2026-02-10 is E1-20260210-01.
  static void AddRun(int sys, const std::string& date, RunShape shape) {
    // Sys is paired with the site to name a run, so the flag updates cannot reach a run of another
    // site that has the same Sys.
    std::string site = shape.site, keys = "SiteID = '" + site + "' and Sys = " + std::to_string(sys);
    Run("insert into DBA.APCollection (SiteID, Sys, CollectionDate, EntityID, DaysAhead, void_, "
        "Confirm) values ('" + site + "', " + std::to_string(sys) + ", '" + date + "', '" +
        shape.entity + "', 0, 0, 0)");
    if (shape.lines) {
      Run("insert into DBA.APCollectionDtl (SiteID, Sys, InvoiceNo, SchNo, Type_, Amount, "
          "Selected) values ('" + site + "', " + std::to_string(sys) + ", 'PI-1', 1, 0, 100, 0)");
    }
    if (shape.confirmed) Run("update DBA.APCollection set Confirm = 1 where " + keys);
    if (shape.voided) Run("update DBA.APCollection set void_ = 1 where " + keys);
  }
  // A separate overload because GCC and Clang reject RunShape{} as a default argument here: the
  // member initializers of a nested struct are not usable until the enclosing class is complete,
  // which they are inside a function body.
  static void AddRun(int sys, const std::string& date) { AddRun(sys, date, RunShape{}); }

  // Gives void_ and Confirm joined by a bar: "0|1" is a confirmed run, "1|0" a void one, "0|0" one
  // that is neither. Only runs of site S1 are found.
  static std::string State(int sys) {
    return Rows("select void_, Confirm from DBA.APCollection where SiteID = 'S1' and Sys = " +
                std::to_string(sys));
  }
  // Adds a payment history row for invoice PI-1, the line that AddRun gives a run with lines.
  // Status 0 is a payment that holds the run confirmed; Status 1 does not hold it.
  static void Paid(int sys, int status) {
    Run("insert into DBA.APCollectionDtlHistory (SiteID, Sys, InvoiceNo, SchNo, HistNo, Type_, "
        "Amount, Status, CATRSys, CATRNo, CADetSys) values ('S1', " + std::to_string(sys) +
        ", 'PI-1', 1, 1, 1, 100, " + std::to_string(status) + ", 1, 'CA-1', 1)");
  }

  // Returns what the player has to report, so an empty list means that the script ran as written.
  // Tests that need a hook between steps or the statements sent build their own player.
  static Strings Play(const std::string& script) {
    testsupport::ScriptPlayer player(script);
    return player.Play(&torva::TPAYMENTRUN);
  }
};

// Of the seven seeded runs, the March one, the one of E2 and the one of S2 drop out, which leaves
// four; the void run stays listed. Each choose must set the buttons anew for the chosen run, so
// the expectations after it belong to that run alone.
TEST_P(PaymentRunListTest, TheRunsOfTheSiteEntitiesAndPeriodWithTheButtonsOfTheirState) {
  if (!Ready()) return;
  EXPECT_EQ(Play(std::string(kRuns) + R"(  expect ?LIST rows 4
  choose ?LIST "E1-20260210-01"
  expect ?COLRUN enabled
  expect ?COLSHEET disabled
  expect ?CONFIRM hidden
  expect ?UNCONFIRM hidden
  expect ?PRINT disabled
  expect ?VOID enabled
  choose ?LIST "E1-20260211-01"
  expect ?COLRUN disabled
  expect ?COLSHEET enabled
  expect ?CONFIRM enabled
  expect ?UNCONFIRM hidden
  expect ?PRINT3 enabled
  choose ?LIST "E1-20260212-01"
  expect ?CONFIRM hidden
  expect ?UNCONFIRM enabled
  expect ?VOID disabled
  choose ?LIST "E1-20260213-01"
  expect ?COLSHEET enabled
  expect ?PRINT enabled
  expect ?CONFIRM hidden
  expect ?UNCONFIRM hidden
  expect ?VOID disabled
  press ?EXIT
)"),
            Strings{});
}

// Without the period's row nothing is listed; while it is closed the runs are listed and
// nothing is done with them.
TEST_P(PaymentRunListTest, AClosedOrMissingPeriodActsOnNoRun) {
  if (!Ready()) return;
  // Period 2 is the February period the list works in. Its runs remain visible, but run 2, whose
  // sheet is built, loses even the buttons it would have in an open period.
  Run("update DBA.PXPeriod set AP_Status = 1 where PeriodID = 2");
  EXPECT_EQ(Play(std::string(kRuns) + R"(  expect ?LIST rows 4
  choose ?LIST "E1-20260211-01"
  expect ?COLSHEET disabled
  expect ?CONFIRM hidden
  expect ?VOID disabled
  expect ?INSERT disabled
  press ?EXIT
)"),
            Strings{});
  // Moves to a period that has no row of its own. This has to follow the closed half, which still
  // needs period 2 as the current one.
  quarn::GLO_CurrentPeriod() = 9;
  EXPECT_EQ(Play(std::string(kRuns) + R"(  expect ?LIST rows 0
  expect ?COLRUN disabled
  expect ?VOID disabled
  press ?EXIT
)"),
            Strings{});
}

// A first run of a period is created from an empty list: the Insert key opens the
// header form, which leaves nothing when cancelled.
TEST_P(PaymentRunListTest, InsertIsReachedFromAnEmptyList) {
  if (!Ready()) return;
  // Lines are removed before their headers and the confirmed run is reset in between, so no line
  // outlives its run and the list opens with nothing to choose.
  Run("delete from DBA.APCollectionDtl");
  Run("update DBA.APCollection set Confirm = 0");
  Run("delete from DBA.APCollection");
  EXPECT_EQ(Play(std::string(kRuns) + R"(  expect ?LIST rows 0
  expect ?INSERT enabled
  key Insert ?LIST
window "Determine Collection Date"
  message "Warning" "Payment Date must be between 01-02-2026 and 28-02-2026 for this period"
window "Record Will Be Added"
  press ?CANCEL
window "Payment Run"
  expect ?LIST rows 0
  press ?EXIT
)"),
            Strings{});
}

TEST_P(PaymentRunListTest, ConfirmAndUnconfirmWhileNothingWasPaid) {
  if (!Ready()) return;
  // A history row undone by the cash module (Status 1) does not hold the run.
  Paid(3, 1);
  // After each press the script does not choose the run again: the changed buttons must come from
  // the list reading the row back by itself. Run 2 goes from "0|0" to "0|1" and run 3 the other
  // way.
  EXPECT_EQ(Play(std::string(kRuns) + R"(  choose ?LIST "E1-20260211-01"
  press ?CONFIRM
  expect ?UNCONFIRM enabled
  expect ?CONFIRM hidden
  choose ?LIST "E1-20260212-01"
  press ?UNCONFIRM
  expect ?CONFIRM enabled
  press ?EXIT
)"),
            Strings{});
  EXPECT_EQ(State(2), "0|1");
  EXPECT_EQ(State(3), "0|0");
}

TEST_P(PaymentRunListTest, UnconfirmIsRefusedOnceAPaymentWasMade) {
  if (!Ready()) return;
  // Only the Status differs from the row that let the same run be unconfirmed in the test before.
  // UNCONFIRM must stay enabled after the refusal, as the run is still confirmed.
  Paid(3, 0);
  EXPECT_EQ(Play(std::string(kRuns) + R"(  choose ?LIST "E1-20260212-01"
  press ?UNCONFIRM
  message "Information" "Can not unconfirm this collection because some payments or return's allocations have been created."
  expect ?UNCONFIRM enabled
  press ?EXIT
)"),
            Strings{});
  EXPECT_EQ(State(3), "0|1");
}

// A history question without an answer does not unconfirm: the driver's message is shown.
TEST_P(PaymentRunListTest, AFailedHistoryQuestionKeepsTheRunConfirmed) {
  if (!Ready()) return;
  // The watch collects the texts of messages titled "File Error", so the script need not spell out
  // the driver's wording, which can differ between engines.
  testsupport::MessageWatch player(std::string(kRuns) + R"(  choose ?LIST "E1-20260212-01"
  press ?UNCONFIRM
  expect ?UNCONFIRM enabled
  press ?EXIT
)",
                                   "File Error");
  // The hook sees a step before it is carried out, so the history table is gone when the button
  // asks its question. The text matches the press alone; the expect line that names the same
  // button must not rename the table a second time.
  player.SetLog([](const std::string& line) {
    if (line.find("press ?UNCONFIRM") != std::string::npos)
      Run("alter table DBA.APCollectionDtlHistory rename to APCollectionDtlHistoryAway");
  });
  EXPECT_EQ(player.Play(&torva::TPAYMENTRUN), Strings{});
  // The table comes back before the test ends. The check on Play is an EXPECT and not an ASSERT,
  // so this line is reached even when the script fails.
  Run("alter table DBA.APCollectionDtlHistoryAway rename to APCollectionDtlHistory");
  EXPECT_EQ(player.texts.size(), 1u);
  EXPECT_EQ(State(3), "0|1");
}

// What another session did after the list was read stands: each write names the state
// it leaves, so nothing is written and nothing refused.
TEST_P(PaymentRunListTest, AStaleListChangesNothing) {
  if (!Ready()) return;
  struct Case {
    const char* what;
    const char* run;
    const char* meanwhile;
    // "press" lets the other session in before the button is handled. "message" lets it in while
    // the void question is open, after the button was accepted but before Yes writes.
    const char* when;  // the step before which the other session writes
    const char* press;
    int sys;
    const char* state;
  } const cases[] = {
      {"confirm a run voided meanwhile", "E1-20260211-01",
       "update DBA.APCollection set void_ = 1 where Sys = 2", "press", "press ?CONFIRM\n", 2, "1|0"},
      {"unconfirm a run paid meanwhile", "E1-20260212-01",
       "insert into DBA.APCollectionDtlHistory (SiteID, Sys, InvoiceNo, SchNo, HistNo, Type_, "
       "Amount, Status, CATRSys, CATRNo, CADetSys) values ('S1', 3, 'PI-1', 1, 1, 1, 100, 0, 1, "
       "'CA-1', 1)",
       "press", "press ?UNCONFIRM\n  message \"Information\" \"Can not unconfirm this collection because "
       "some payments or return's allocations have been created.\"\n",
       3, "0|1"},
      {"void a run confirmed meanwhile", "E1-20260216-01",
       "update DBA.APCollection set Confirm = 1 where Sys = 8", "message",
       "press ?VOID\n  message \"Void\" \"Are you sure you want to void this record ?|Voided "
       "records can not be restored.\" -> Yes\n",
       8, "0|1"},
  };
  // The void case gets a run of its own, because the cases share one database and the first of
  // them leaves run 2 void.
  AddRun(8, "2026-02-16", {.lines = true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ScriptPlayer player(std::string(kRuns) + "  choose ?LIST \"" + c.run +
                                     "\"\n  " + c.press + "  press ?EXIT\n");
    player.SetLog([&c](const std::string& line) {
      // The closing press of EXIT also contains "press"; without the second test the other session
      // would write twice, adding a second history row in the unconfirm case.
      if (line.find(c.when) != std::string::npos && line.find("?EXIT") == std::string::npos)
        Run(c.meanwhile);
    });
    EXPECT_EQ(player.Play(&torva::TPAYMENTRUN), Strings{});
    // The flags must be those the other session left. The run voided meanwhile stays "1|0", so the
    // confirm did not reach it, and the run confirmed meanwhile stays "0|1" although the user
    // answered Yes.
    EXPECT_EQ(State(c.sys), c.state);
  }
}

TEST_P(PaymentRunListTest, BuildingASheetThatFindsNothingSaysSo) {
  if (!Ready()) return;
  testsupport::ScriptPlayer player(std::string(kRuns) + R"(  choose ?LIST "E1-20260210-01"
  press ?COLRUN
  message "Information" "No invoice to process! "
  expect ?COLRUN enabled
  press ?EXIT
)");
  EXPECT_EQ(player.Play(&torva::TPAYMENTRUN), Strings{});
  // The procedure takes date, site, Sys and entity, here those of run 1. As it added no lines, the
  // run still counts as new and COLRUN stays enabled for another try.
  EXPECT_TRUE(player.Sent("NoResultCall DBA.APCollectionSheet('2026-02-10','S1',1,'E1')"));
}

// The last run of its entity, site and date warns before the question; No leaves it.
TEST_P(PaymentRunListTest, VoidingTheLastRunOfADateWarnsFirst) {
  if (!Ready()) return;
  // Void runs still count towards the limit of 99 for a date, so voiding the run numbered 99 frees
  // no number; that is what the extra warning is about.
  Run("update DBA.APCollection set OrderNo = 'E1-20260210-99' where Sys = 1");
  // Answering No must leave the run as it was, so the second press has to bring both messages
  // again before Yes voids it.
  EXPECT_EQ(Play(std::string(kRuns) + R"(  choose ?LIST "E1-20260210-99"
  press ?VOID
  message "Warning" "This is the last Payment Run for current Entity ID, Site ID and Payment Date.|After voiding this record, new record for this condition cannot be created anymore."
  message "Void" "Are you sure you want to void this record ?|Voided records can not be restored." -> No
  press ?VOID
  message "Warning" "This is the last Payment Run for current Entity ID, Site ID and Payment Date.|After voiding this record, new record for this condition cannot be created anymore."
  message "Void" "Are you sure you want to void this record ?|Voided records can not be restored." -> Yes
  expect ?VOID disabled
  expect ?COLRUN disabled
  press ?EXIT
)"),
            Strings{});
  EXPECT_EQ(State(1), "1|0");
}

// Without Insert and Delete their keys do nothing; a double-click still changes.
TEST_P(PaymentRunListTest, TheRightsTakeTheirButtonsAway) {
  if (!Ready()) return;
  ActAs("CLERK2", 1);
  // The list and the header form are granted under separate names. The form needs its own grant
  // here, or the double-click at the end would not show that changing is still possible.
  Grant("TPaymentRun", "CLERK2", 1 | (1 << 3) | (1 << 10) | (1 << 11));
  Grant("fPaymentRun", "CLERK2", 1);
  // The two keys are followed at once by the double-click: had either opened a window or a
  // question, the script would be out of step and Play would report it.
  EXPECT_EQ(Play(std::string(kRuns) + R"(  choose ?LIST "E1-20260211-01"
  expect ?COLRUN hidden
  expect ?COLSHEET enabled
  expect ?CONFIRM hidden
  expect ?VOID hidden
  expect ?PRINT hidden
  expect ?PRINT3 enabled
  expect ?INSERT disabled
  key Insert ?LIST
  key Delete ?LIST
  doubleclick ?LIST "E1-20260211-01"
window "Record Will Be Changed"
  expect ?APC:COLLECTIONDATE disabled
  press ?CANCEL
window "Payment Run"
  press ?EXIT
)"),
            Strings{});
}

// The TEST_P bodies run only once they are instantiated, here for each engine. The plain TEST of
// the button table takes no engine and runs once.
TORVA_FOR_EACH_ENGINE(PaymentRunListTest);

}  // namespace
