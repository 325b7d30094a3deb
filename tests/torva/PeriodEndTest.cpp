// The period end played through the scripted driver on each engine over small ledger
// books with a dollar invoice: the close refused while a document or its journal is
// unposted and accepted once the ledger has posted it, the unrealised exchange run it
// makes when the calculation is missing and does not make while it is current, every
// write into the closed period refused with its rows unchanged, the order of permanent
// closes, the reopen's refusals and its one-argument form, the balance transfer that a
// second run leaves as it was, and the unrealised exchange run itself: what it books, the
// live calculation equal to it, and a rerun that changes nothing but the posting time.

#include <memory>
#include <string>
#include <vector>

#include "LedgerWindowTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "server/PassThrough.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/posting/PostingWindows.h"

namespace {

using ledgertest::TestDocument;
using torvatest::D;
using Player = testsupport::ScriptPlayer;

// Opens every script that plays the close; the steps appended to it run inside that window.
constexpr const char* kClose = "  window \"AP Closing Accounting Period\"\n";
// Compared literally with what the close window sends, including the quoted owner name and the
// login padded to twelve characters. The tests' own direct runs write the owner without quotes and
// do not go through the player.
constexpr const char* kUfxRun =
    "Select \"DBA\".Create_UFXAllEntity('S1',2,'2026-02-28','AP','CLERK       ')";

// The tests share one dollar invoice in period 2 and move it through the same stages: journal
// created, batch posted, exchange difference calculated, period closed. Each test drives a window
// through Expect, or calls the database directly to show that it enforces the rule without the
// window, and then compares the period's status or rows.
class PeriodEndTest : public torvatest::LedgerWindowTest {
 protected:
  void SetUp() override {
    LedgerWindowTest::SetUp();
    if (!Ready()) return;
    // The previous period closed, inventory closed, every entity with its journal settings,
    // the unrealised account set, and the dollar worth more at the end of February.
    Sql("update DBA.PXPeriod set AP_Status = 1 where PeriodID = 1");
    Sql("update DBA.PXPeriod set IN_Status = 1 where PeriodID = 2");
    Sql("update DBA.PXEntity set AP_UFXType = 'UFX' where EntityID = 'E2'");
    // This account returns as the second line of the exchange journal, so changing it changes the
    // lines expected there.
    Sql("update DBA.APGLGroupDtl set AP_Unrealized = 9010");
    // The invoice is booked at 16,062.3456, so the end rate of 16,500 leaves 1,650,000 -
    // 1,606,234.56 = 43,765.44 on its 100 dollars, the figure the later tests expect.
    Sql("update DBA.PXXRate set Rate = 16500 where XRPeriod = 102 and Ccy2 = 'USD'");
    Add({.sys = 1,
         .trNo = "PI-1",
         .kind = 1,
         .supplier = "SUP2",
         .currency = "USD",
         .net = D("100"),
         .lines = {{"ITEM1", D("100")}}});
  }

  // Creating the journal only puts it into batch B1; posting the batch is a separate step, and a
  // test that needs the state in between calls the two itself. Posting takes the whole batch,
  // including journals put there earlier.
  void PostInLedger(long long sys) {
    Run("NoResultCall DBA.RP_CreateGL_No('S1'," + std::to_string(sys) + ",'CLERK       ','B1')");
    Run("select DBA.GL_PostBatch('B1','CLERK')");
  }
  // Takes the window procedure as a plain function pointer and keeps the player, so that a test
  // can ask afterwards which statements this last play sent.
  void Expect(void (*procedure)(), const std::string& script) {
    player_ = std::make_unique<Player>(script);
    for (const std::string& failure : player_->Play(procedure)) ADD_FAILURE() << failure;
  }
  // The tests read "0" as open, "1" as closed and "2" as closed permanently.
  std::string Status(int period) {
    return Rows("select AP_Status from DBA.PXPeriod where PeriodID = " + std::to_string(period));
  }
  // What the books hold of period 2, all of it, in a fixed order.
  std::string PeriodRows() {
    // A snapshot to compare before and after a write. Journal lines, approvals and exchange
    // details are read without a period filter, so a stray row for another period shows up too. No
    // posting time is selected, since a rerun may change that.
    std::string rows;
    for (const char* query :
         {"select SiteID, Sys, TrNo, NetAmt, Posted, Approved, Void_ from DBA.RPTransHdr where "
          "PeriodID = 2 order by SiteID, Sys",
          "select JournalNo, Posted from DBA.GLTRHdr where PeriodID = 2 order by JournalNo",
          "select JournalNo, LineNo, Role, COAID, Amount1, Amount2 from DBA.GLTRDtl order by "
          "JournalNo, LineNo",
          "select SuppID, EntityID, Purchase, CR_Adjust, DB_Adjust, VAT_CR from DBA.APBalance "
          "where PeriodID = 2 order by SuppID, EntityID",
          "select SiteID, Sys, ApproverNo, Approved from DBA.RPTrHdrApproval order by Sys",
          "select SiteID, Sys, U1, U2, JournalNo from DBA.APUFXDetail order by SiteID, Sys"})
      rows += Rows(query) + "\n";
    return rows;
  }

  std::unique_ptr<Player> player_;
};

// One invoice is tried in three states: no journal, a journal not yet posted, and a posted one.
// Each of the first two has its own message, and only the third closes the period.
TEST_P(PeriodEndTest, TheCloseWaitsForThePostingAndTheLedgerThenRunsTheMissingCalculation) {
  if (!Ready()) return;
  Expect(&torva::CLOSE_PRD_AP,
         std::string(kClose) +
             "    expect ?LOC:RecalculateUFX \"on\"\n    press ?Close\n"
             "    message \"Failed\" \"There are some transactions that have not been posted.|They "
             "should be posted before closing period\"\n");
  // Only the journal is created here, so the document no longer blocks the close but its unposted
  // journal does.
  Run("NoResultCall DBA.RP_CreateGL_No('S1',1,'CLERK       ','B1')");
  Expect(
      &torva::CLOSE_PRD_AP,
      std::string(kClose) +
          "    press ?Close\n"
          "    message \"Failed\" \"There are some transactions in system generated journal that "
          "have not been posted.|They should be posted before closing period\"\n");
  EXPECT_EQ(Status(2), "0");
  Run("select DBA.GL_PostBatch('B1','CLERK')");
  Expect(&torva::CLOSE_PRD_AP,
         std::string(kClose) +
             "    press ?Close\n"
             "    message \"Close Period\" \"Success : Closing Accounting Period 2\"\n");
  // Nobody has calculated the exchange difference in this test, so the run must come from the
  // close itself.
  EXPECT_TRUE(player_->Sent(kUfxRun));
  // The second argument is 1 for the ordinary close, in line with the status read next.
  EXPECT_TRUE(player_->Sent("NoResultCall \"DBA\".APCreate_ClosePeriod('2',1,'CLERK       ')"));
  EXPECT_EQ(Status(2), "1");
  // 100 dollars at 16,062.3456 booked, worth 1,650,000 at the close.
  EXPECT_EQ(Rows("select U1, U2 from DBA.APUFXDetail where Sys = 1"), "43765.44|0");
}

TEST_P(PeriodEndTest, TheCloseSendsNoCalculationWhileItIsCurrentAndOneAfterALaterPosting) {
  if (!Ready()) return;
  PostInLedger(1);
  // Makes the calculation through its own window before the close, which is why the close that
  // follows has no reason to send it.
  Expect(&torva::FAPUFX,
         "  window \"AP Unrealized Forex Gain/Loss Calculation\"\n    press ?OK\n"
         "    message \"UFX Result\" \"UFX system generated journal is generated and posted.\"\n");
  Expect(&torva::CLOSE_PRD_AP,
         std::string(kClose) +
             "    press ?Close\n"
             "    message \"Close Period\" \"Success : Closing Accounting Period 2\"\n");
  EXPECT_FALSE(player_->Sent(kUfxRun));
  EXPECT_EQ(Status(2), "1");
  Expect(&torva::PRE_REOPENPERIOD_AP,
         "  window \"Reopen Period\"\n    press ?OK\n"
         "    message \"Reopen Period\" \"Success : Re-opening Accounting Period 2\"\n");
  EXPECT_EQ(Status(2), "0");
  // Reopening marks the calculation as due again, so it is redone here to make it current.
  // Otherwise the run expected at the end could be put down to the reopen and not to the later
  // posting.
  Run("select DBA.Create_UFXAllEntity('S1',2,'2026-02-28','AP','CLERK       ')");
  // A new document posted after the calculation is what makes it out of date.
  Add({.sys = 2, .trNo = "PI-2", .kind = 1, .net = D("100"), .lines = {{"ITEM1", D("100")}}});
  PostInLedger(2);
  Expect(&torva::CLOSE_PRD_AP,
         std::string(kClose) +
             "    press ?Close\n"
             "    message \"Close Period\" \"Success : Closing Accounting Period 2\"\n");
  EXPECT_TRUE(player_->Sent(kUfxRun));
}

TEST_P(PeriodEndTest, EveryWriteIntoAClosedPeriodIsRefusedAndItsRowsStayAsTheyWere) {
  if (!Ready()) return;
  // The approval is stored while the period is still open, and already ticked, so that the list
  // below can try both taking it back and giving it again.
  Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo, "
      "ApprovedDate) values ('S1', 1, 1, 'CLERK', 1, 0, '2026-02-10')");
  PostInLedger(1);
  Run("select DBA.Create_UFXAllEntity('S1',2,'2026-02-28','AP','CLERK       ')");
  Run("NoResultCall \"DBA\".APCreate_ClosePeriod('2',1,'CLERK       ')");
  // Fatal on purpose: in a period that is not closed the refusals below would prove nothing.
  ASSERT_EQ(Status(2), "1");
  const std::string before = PeriodRows();
  // Covers unposting, both directions of an approval, Approve All, the exchange run, a plain
  // header update and a second close. They go straight to the database, so no window check can be
  // what stops them.
  const char* writes[] = {
      "NoResultCall DBA.RP_BatchUnPost_NO('S1',1,'CLERK       ')",
      "update DBA.RPTrHdrApproval set Approved = 0, ApprovedDate = null where Sys = 1",
      "update DBA.RPTrHdrApproval set Approved = 1, ApprovedDate = '2026-03-01' where Sys = 1",
      "NoResultCall \"DBA\".RP_APApproveAll('S1','S1','E1','E1',2,'CLERK       "
      "',0,0,0,'2026-02-01','',1)",
      "select DBA.Create_UFXAllEntity('S1',2,'2026-02-28','AP','CLERK       ')",
      "update DBA.RPTransHdr set NetAmt = 1 where Sys = 1",
      "NoResultCall \"DBA\".APCreate_ClosePeriod('2',1,'CLERK       ')",
  };
  for (const char* write : writes) {
    EXPECT_FALSE(server::PassThrough::Execute(write)) << write;
    // Compared after each write and not once at the end, so a statement that is refused but leaves
    // something behind is named by its own text.
    EXPECT_EQ(PeriodRows(), before) << write;
  }
}

TEST_P(PeriodEndTest, APermanentCloseFollowsAPermanentlyClosedPredecessor) {
  if (!Ready()) return;
  PostInLedger(1);
  // Inventory is closed permanently beforehand, leaving the previous period's status as the only
  // obstacle to the first attempt.
  Sql("update DBA.PXPeriod set IN_Status = 2 where PeriodID = 2");
  Expect(&torva::CLOSE_PRD_AP,
         std::string(kClose) +
             "    press ?ClosePermanently\n"
             "    message \"Failed\" \"Previous period has not been closed permanently.\"\n");
  // Status 1 was enough for an ordinary close of period 2; the permanent one needs its predecessor
  // at 2.
  Sql("update DBA.PXPeriod set AP_Status = 2 where PeriodID = 1");
  Expect(&torva::CLOSE_PRD_AP,
         std::string(kClose) +
             "    press ?ClosePermanently\n"
             "    message \"Close Period\" \"Success : Closing Accounting Period 2\"\n");
  EXPECT_EQ(Status(2), "2");
  Expect(&torva::CLOSE_PRD_AP, std::string(kClose) +
                                   "    expect ?Close disabled\n"
                                   "    expect ?ClosePermanently disabled\n    press ?Cancel\n");
  // Closed permanently, the period reopens no more.
  Expect(&torva::PRE_REOPENPERIOD_AP,
         "  window \"Reopen Period\"\n    expect ?OK disabled\n    press ?Cancel\n");
  // The form with the period alone passes over other obstacles, as the next test shows, but a
  // permanent close stops even that one.
  EXPECT_FALSE(server::PassThrough::Execute("NoResultCall \"DBA\".APCreate_ReopenPeriod('2')"));
  EXPECT_EQ(Status(2), "2");
}

TEST_P(PeriodEndTest, TheReopenWaitsForTheLedgerAndTheNextPeriodUnlessGivenThePeriodAlone) {
  if (!Ready()) return;
  // Two obstacles are set up together, the closed ledger and the closed next period, and the
  // messages show that the ledger is asked about first.
  Sql("update DBA.PXPeriod set AP_Status = 1, GL_Status = 1 where PeriodID = 2");
  Sql("update DBA.PXPeriod set AP_Status = 1 where PeriodID = 3");
  const std::string reopen = "  window \"AP Reopen Accounting Period\"\n    press ?OK\n";
  Expect(
      &torva::REOPENPERIOD_AP,
      reopen + "    message \"Failed\" \"General Ledger application has to be reopened first.\"\n");
  Sql("update DBA.PXPeriod set GL_Status = 0 where PeriodID = 2");
  Expect(&torva::REOPENPERIOD_AP,
         reopen + "    message \"Failed\" \"Next period has to be reopened first.\"\n");
  EXPECT_EQ(Status(2), "1");
  // With the ledger open again, the closed period 3 alone makes the database refuse the form that
  // also carries the login.
  EXPECT_FALSE(server::PassThrough::Execute(
      "NoResultCall \"DBA\".APCreate_ReopenPeriod('2','CLERK       ')"));
  // The ledger is closed again so that the one-argument form faces both obstacles at once and is
  // seen to ignore them.
  Sql("update DBA.PXPeriod set GL_Status = 1 where PeriodID = 2");
  // Stands for a calculation that is up to date; after the reopen the same row must read 1, which
  // makes the next close calculate again.
  Sql("insert into DBA.PXCalculateUFXLog (AppID, PeriodID, EntityID, Reprocess_) values ('AP', 2, "
      "'E1', 0)");
  Expect(&torva::PRE_REOPENPERIOD_AP,
         "  window \"Reopen Period\"\n    press ?OK\n"
         "    message \"Reopen Period\" \"Success : Re-opening Accounting Period 2\"\n");
  EXPECT_TRUE(player_->Sent("NoResultCall \"DBA\".APCreate_ReopenPeriod('2')"));
  EXPECT_EQ(Status(2), "0");
  EXPECT_EQ(Rows("select Reprocess_ from DBA.PXCalculateUFXLog where PeriodID = 2"), "1");
  // Period 2 is open by now, so there is nothing to reopen and the button is disabled.
  Expect(&torva::REOPENPERIOD_AP,
         "  window \"AP Reopen Accounting Period\"\n    expect ?OK disabled\n"
         "    press ?Cancel\n");
}

TEST_P(PeriodEndTest, TheBalanceTransferCarriesTheEndingOnceAndASecondRunChangesNothing) {
  if (!Ready()) return;
  PostInLedger(1);
  const std::string transfer = "  window \"AP Transfer Balance\"\n    press ?OK\n";
  Expect(&torva::APTRANSFERBALANCE,
         transfer +
             "    message \"Warning\" \"Balance Transfer for Account Payable isn't allowed "
             "for this period.\"\n");
  // The transfer is allowed period by period through this flag; the identical script was turned
  // away just before it was set.
  Sql("update DBA.PXPeriod set AP_Transfer = 1 where PeriodID = 2");
  // The second round must end with the same message and figures. The count of 1 shows that it did
  // not add another row, and the equal amounts show that it did not add the ending balance twice.
  for (int run = 0; run < 2; ++run) {
    Expect(&torva::APTRANSFERBALANCE,
           transfer +
               "    message \"Transfer Balance\" \"Success : Balance Transfer from Period 2 "
               "to Period 3\"\n");
    EXPECT_EQ(Rows("select SuppID, Beginning from DBA.APBalance where PeriodID = 3"),
              Rows("select SuppID, Ending from DBA.VAPBALANCE where PeriodID = 2"));
    EXPECT_EQ(Rows("select count(*) from DBA.APBalance where PeriodID = 3"), "1");
  }
  // Period 4 may transfer as well, so the refusal comes from there being no period after it.
  Sql("update DBA.PXPeriod set AP_Transfer = 1 where PeriodID = 4");
  quarn::GLO_CurrentPeriod() = 4;
  Expect(&torva::APTRANSFERBALANCE,
         transfer + "    message \"Warning\" \"Next Accounting Period has not been set.\"\n");
}

TEST_P(PeriodEndTest, TheRunBooksTheDifferenceTheLiveCalculationAgreesAndARerunChangesNothing) {
  if (!Ready()) return;
  PostInLedger(1);
  Run("select DBA.Create_UFXAllEntity('S1',2,'2026-02-28','AP','CLERK       ')");
  const std::string journal = Rows("select JournalNo from DBA.APUFXDetail where Sys = 1");
  // The number is built into the queries below, which would find nothing and mislead if it were
  // empty.
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(Rows("select Posted, PeriodID, EntityID, BatchID, JournalType from DBA.GLTRHdr where "
                 "JournalNo = '" +
                 journal + "'"),
            "1|2|E1|SYS1|UFX");
  // The two lines cancel out: the payables account takes -43,765.44 and the unrealised account the
  // same amount with the opposite sign.
  EXPECT_EQ(Rows("select Role, COAID, Amount1, Amount2 from DBA.GLTRDtl where JournalNo = '" +
                 journal + "' order by LineNo"),
            "AP|9002|-43765.44|0;UFX|9010|43765.44|0");
  // The live calculation is asked for the middle of the month and still agrees with the figure
  // booked at its end. Asked with EUR instead of IDR it answers 0.
  EXPECT_EQ(Rows("select DBA.AP_CalcUnrealized('2026-02-15','E1','SUP2','IDR')"), "43765.44");
  EXPECT_EQ(Rows("select DBA.AP_CalcUnrealized('2026-02-15','E1','SUP2','EUR')"), "0");
  EXPECT_EQ(
      Rows("select Reprocess_ from DBA.PXCalculateUFXLog where PeriodID = 2 order by EntityID"),
      "0;0");
  // The snapshot includes the journal numbers, so the rerun has to keep the existing journal and
  // may not replace it with a new one of equal amounts.
  const std::string before = PeriodRows();
  Run("select DBA.Create_UFXAllEntity('S1',2,'2026-02-28','AP','CLERK       ')");
  EXPECT_EQ(PeriodRows(), before);
  EXPECT_EQ(Rows("select DBA.fUFX_CurrencyList('AP','E1',2,'2026-02-28',102)"), "");
  // With the period's dollar rate gone, the same question now names USD, which shows that the list
  // holds currencies in use that lack a rate.
  Sql("delete from DBA.PXXRate where XRPeriod = 102 and Ccy2 = 'USD'");
  EXPECT_EQ(Rows("select DBA.fUFX_CurrencyList('AP','E1',2,'2026-02-28',102)"), "USD");
}

TEST_P(PeriodEndTest, AHalfPaidInvoiceIsRevaluedOnWhatIsStillOpen) {
  if (!Ready()) return;
  // The payment is allocated to an instalment, so the invoice needs one before the allocation can
  // be made.
  Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('S1', 1, 1, "
      "'2026-03-31', 100)");
  Add({.sys = 2,
       .trNo = ":S1-2",
       .kind = 12,
       .supplier = "SUP2",
       .currency = "USD",
       .net = D("50")});
  // The allocation refers to the payment by its colon number, so it runs before the update that
  // gives the payment the number PY-2.
  Run("NoResultCall DBA.RP_QuickAllocation(0,0,':S1-2','S1',1,1,'2026-02-10','2026-02-11',50)");
  Sql("update DBA.RPTransHdr set TrNo = 'PY-2' where Sys = 2");
  // The invoice's journal is only created here; posting batch B1 for the payment in the next line
  // posts both.
  Run("NoResultCall DBA.RP_CreateGL_No('S1',1,'CLERK       ','B1')");
  PostInLedger(2);
  Run("select DBA.Create_UFXAllEntity('S1',2,'2026-02-28','AP','CLERK       ')");
  // Carried at 1,606,234.56 less the 803,117.28 the payment took; the open 50 dollars are
  // worth 825,000 at the close. The payment is settled in full and carries nothing.
  EXPECT_EQ(Rows("select Sys, U1, U2 from DBA.APUFXDetail order by Sys"), "1|21882.72|0");
  // The live calculation has to take the payment into account as well: 825,000 - 803,117.28 =
  // 21,882.72.
  EXPECT_EQ(Rows("select DBA.AP_CalcUnrealized('2026-02-28','E1','SUP2','IDR')"), "21882.72");
}

using testsupport::MessageWatch;

// A check the close cannot make shows the driver's message and sends nothing: neither the
// close nor, for the missing rates, the calculation.
TEST_P(PeriodEndTest, ACheckThatCannotBeMadeStopsTheClose) {
  if (!Ready()) return;
  // With the invoice posted nothing else stands in the way of the close, so the box that appears
  // comes from the check whose table is gone.
  PostInLedger(1);
  // PostgreSQL refuses to drop a table that other objects depend on unless CASCADE is given.
  const std::string cascade = GetParam() == server::Engine::PostgreSQL ? " CASCADE" : "";
  struct Case {
    std::vector<std::string> drops;
    std::string after;  // what the window still shows after the box
  } cases[] = {
      {{"APUFXDetail"}, "    press ?Cancel\n"},   // the rates' check: the window stays
      {{"GLTRDtlCC", "GLTRDtl", "GLTRHdr"}, ""},  // the system journals' check: it closes
  };
  // The drops add up: the first case's table is still gone in the second. One box is expected
  // there all the same, because the failed check of the system journals already ends the close.
  for (const Case& c : cases) {
    for (const std::string& table : c.drops)
      ASSERT_TRUE(ledgertest::Execute(*db_, "DROP TABLE {" + table + "}" + cascade));
    MessageWatch watch(std::string(kClose) + "    press ?Close\n" + c.after, "File Error");
    for (const std::string& failure : watch.Play(&torva::CLOSE_PRD_AP)) ADD_FAILURE() << failure;
    // Exactly one box: the close must stop at the first check that fails and not go on to another.
    EXPECT_EQ(watch.texts.size(), 1u);
    for (const std::string& sent : watch.Sql()) {
      EXPECT_EQ(sent.find("APCreate_ClosePeriod"), std::string::npos) << sent;
      EXPECT_EQ(sent.find("Create_UFXAllEntity"), std::string::npos) << sent;
    }
    EXPECT_EQ(Status(2), "0");
  }
}

TORVA_FOR_EACH_ENGINE(PeriodEndTest);

}  // namespace
