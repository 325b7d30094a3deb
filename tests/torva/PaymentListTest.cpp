// The payment list played through the scripted driver on each engine over small ledger
// books: the payments of each tab, Approve with the amount and number checks (a table),
// the order of a sequential chain, a header another session changed, Post with its checks
// and the posting dialog, Post and Unpost without journals, the Unpost refusals (a table:
// each leaves the rows as they were), Void, the prints with their labels, form sets and
// permission, the batch print's file name and the delete log.

#include <memory>
#include <string>
#include <vector>

#include "DocumentListTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/report/ReportOutput.h"
#include "platform/runtime/Globals.h"
#include "server/PassThrough.h"
#include "tests/support/PdfText.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/payment/PaymentListUpdate.h"
#include "torva/payment/PaymentWindows.h"
#include "torva/settings/APDefaults.h"

namespace {

using ledgertest::TestDocument;
using testsupport::Quoted;
using torvatest::D;
using Player = testsupport::ScriptPlayer;

// Script line that turns the steps after it back to the list once a dialog opened from it has
// closed.
constexpr const char* kList = "  window \"AP Payment\"\n";

// Each test runs once per engine and returns at once when Ready is false. The helpers that fill
// the books and play a script against the list come from the base class.
class PaymentListTest : public torvatest::DocumentListTest {
 protected:
  PaymentListTest() : DocumentListTest("AP Payment", &torva::TAPPAYMENT) {}

  void SetUp() override {
    DocumentListTest::SetUp();
    // The base class must have run first, as the printouts are written into the books it prepares.
    if (!Ready()) return;
    Printouts(Forms(1000006, "AP_Payment.rpt", {"Payment", "Voucher", "Receipt", "Cheque", "Transfer"}));
    Printouts({{"1000006R", "AP_Payment.rpt", "Reprint"},
               {"1010039", "\\\\srv\\AP_Payment.rpt", "Batch", true}});
  }
};

TEST_P(PaymentListTest, EachTabListsThePaymentsOfItsTypesInTheLoginsContext) {
  if (!Ready()) return;
  // Two more payment types: SYP is a system type and gets a grant for the login just below, OTH
  // gets none.
  Sql("insert into DBA.RPTRType (TrType, Description, Numbering, TransCode, RP_, System_) values "
      "('SYP', 'System payments', '1', 12, 0, 1), ('OTH', 'Not granted', '1', 12, 0, 0)");
  Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('SYP', 'CLERK')");
  Payment(1, "PY-1");
  // One payment for each reason to be left out of the first tab: PY-2 has the system type and
  // belongs on the second tab, PY-3 an ungranted type, PY-4 another period and PY-5 another
  // entity. Each tab must therefore show exactly one row.
  Add({.sys = 2, .trNo = "PY-2", .kind = 12, .type = "SYP", .net = D("50")});
  Add({.sys = 3, .trNo = "PY-3", .kind = 12, .type = "OTH", .net = D("50")});
  Add({.sys = 4, .trNo = "PY-4", .kind = 12, .period = 3, .ratePeriod = 3, .net = D("50")});
  Add({.sys = 5, .trNo = "PY-5", .kind = 12, .entity = "E2", .net = D("50")});
  Expect(
      "    expect ?LIST rows 1\n"
      "    expect ?LIST row 1 \"0\" \"0\" \"0\" \"0\" \"E1\" \"S1\" \"10-02-2026\" \"PY-1\"\n"
      "    expect ?POST disabled\n    expect ?VOID enabled\n    expect ?APPROVE enabled\n"
      "    expect ?ALLOCATE hidden\n    expect ?INSERT hidden\n    expect ?DELETE hidden\n"
      "    expect ?PRINT text \"Payment\"\n    expect ?PRINT2_ text \"Voucher\"\n"
      "    expect ?PRINT5_ text \"Transfer\"\n"
      "    tab ?TAB2\n    expect ?LIST rows 1\n    expect ?LIST row 1 \"0\" \"1\" \"0\" \"1\" "
      "\"E1\" "
      "\"S1\" \"10-02-2026\" \"PY-2\"\n"
      "    expect ?POST disabled\n    expect ?VOID disabled\n"
      "    tab ?TAB1\n    expect ?LIST rows 1\n    close\n");
}

// The setting decides how allocations count. With 1 the net amount must be covered, with 0 a
// payment without allocations also passes but a partial one does not, and with 2 the sum is not
// compared. In the first case a net of 100.004 against 60 + 40 passes because both are 100.00 to
// the cent, while 99.99 against 100.00 is refused. The last case breaks both rules and expects the
// amount message, which fixes the order of the two checks.
TEST_P(PaymentListTest, ApproveChecksTheAllocatedAmountToTheCentAndTheNumber) {
  if (!Ready()) return;
  struct Case {
    const char* name;
    int mustAllocate;
    const char* net;
    std::vector<const char*> allocations;
    const char* number;
    // Null means that Approve goes through without a message.
    const char* refusal;
  } cases[] = {
      {"fully allocated to the cent", 1, "100.004", {"60", "40"}, "PY", nullptr},
      {"short by a cent",
       1,
       "100.00",
       {"99.99"},
       "PY",
       "Access denied !|Amount is not fully allocated."},
      {"must allocate, nothing allocated",
       1,
       "100",
       {},
       "PY",
       "Access denied !|Amount is not fully allocated."},
      {"allocation optional, none", 0, "100", {}, "PY", nullptr},
      {"allocation optional, partly",
       0,
       "100",
       {"50"},
       "PY",
       "Access denied !|Amount is not fully allocated."},
      {"another setting skips the sum", 2, "100", {"50"}, "PY", nullptr},
      {"temporary number",
       1,
       "100",
       {"100"},
       ":",
       "Cannot approve document with malformed transaction number (:nnn...)."},
      {"temporary number, not fully allocated",
       1,
       "100",
       {"10"},
       ":",
       "Access denied !|Amount is not fully allocated."},
  };
  // Both counters run on through the cases because the earlier payments and allocations stay in
  // the books.
  long long sys = 0;
  int allocationNo = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Setting("AP_MustAllocate", std::to_string(c.mustAllocate));
    ++sys;
    // Gives "PY-1" for the first case and ":S17" for the seventh, where the leading colon marks a
    // temporary number.
    std::string number =
        std::string(c.number) + (c.number[0] == ':' ? "S1" : "-") + std::to_string(sys);
    Payment(sys, number, c.net);
    for (const char* amount : c.allocations) Allocation(number, ++allocationNo, amount);
    // Taken after the allocations are in, so that a difference later can only come from pressing
    // Approve.
    std::string before = Header(sys);
    Expect("    choose ?LIST \"" + number + "\"\n    press ?APPROVE\n" +
           (c.refusal ? std::string("    message \"Warning\" ") + Quoted(c.refusal) + "\n" : "") +
           "    close\n");
    EXPECT_EQ(Ticked(sys), c.refusal ? "0" : "1");
    // The header is compared only after a refusal, since a successful approval may change it.
    if (c.refusal) {
      EXPECT_EQ(Header(sys), before);
    }
  }
}

TEST_P(PaymentListTest, ASequentialChainWaitsForTheApproverBefore) {
  if (!Ready()) return;
  // Two approval rows, Bob's before the clerk's, both open. Ticked joins the marks in that order,
  // so "0;0" means that the refused press ticked neither.
  PaymentWaitingForBobThenTheClerk();
  Setting("AP_MustAllocate", "0");
  Expect(
      "    press ?APPROVE\n"
      "    message \"Error\" \"Access denied !|Another user must approve first.\"\n    close\n");
  EXPECT_EQ(Ticked(1), "0;0");
  // Bob's approval is written straight into the table. Nothing else changes, so the second press
  // succeeds only because the row before the clerk's is now ticked.
  Sql("update DBA.RPTrHdrApproval set Approved = 1 where Sys = 1 and ApproverNo = 1");
  Expect("    press ?APPROVE\n    close\n");
  EXPECT_EQ(Ticked(1), "1;1");
  // With the last open row ticked the header counts as approved. The next test shows the opposite,
  // where Bob's row stays open.
  EXPECT_EQ(Column("Approved", 1), "1");
}

TEST_P(PaymentListTest, ApproveWritesNoHeaderAndTicksOnlyTheLoginsOwnRow) {
  if (!Ready()) return;
  Setting("AP_MustAllocate", "0");
  Payment(1, "PY-1");
  Approver(1, 2, "BOB");
  // Gives the header a value that would be lost if Approve wrote back an older copy of the record.
  Sql("update DBA.RPTransHdr set TrManualRef = 'Changed elsewhere' where Sys = 1");
  // Approve is disabled after the press because the login's own row is now ticked, even though the
  // payment still waits for Bob.
  Expect("    press ?APPROVE\n    expect ?APPROVE disabled\n    close\n");
  EXPECT_EQ(Ticked(1), "1;0");
  EXPECT_EQ(Column("TrManualRef", 1), "Changed elsewhere");
  EXPECT_EQ(Column("Approved", 1), "0");
}

// Another session changes the payment while the clerk has it highlighted: the list takes
// its approver number when the row is highlighted and writes no header, so the other
// session's change survives, and a row that became another approver's is not ticked.
TEST_P(PaymentListTest, AnotherSessionsChangeBetweenTheHighlightAndApproveSurvivesIt) {
  if (!Ready()) return;
  // With this setting Approve has to ask for the allocated sum, and that query is the moment the
  // other session's write hangs on.
  Setting("AP_MustAllocate", "1");
  struct Case {
    const char* name;
    // Ends where the payment's key belongs; the loop appends it.
    const char* change;
    const char* ticked;
  } cases[] = {
      {"the header changed",
       "update DBA.RPTransHdr set TrManualRef = 'Changed elsewhere' where Sys = ", "1"},
      {"the row now another's",
       "update DBA.RPTrHdrApproval set ApproverID = 'BOB' where Sys = ", "0"},
  };
  long long sys = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++sys;
    std::string number = "PY-" + std::to_string(sys);
    Payment(sys, number);
    Allocation(number, static_cast<int>(sys), "100");
    // The allocated sum is asked only once Approve is pressed: the other session writes then.
    std::string trigger = "Select Sum(Amount) From DBA.RPPmtAllocation Where TRNo='" + number + "'";
    std::string change = c.change + std::to_string(sys);
    bool changed = false;
    // The observer holds references to this pass's local variables, so the previous one must be
    // put back before the pass ends.
    server::PassThrough::Observer previous =
        server::PassThrough::SetObserver([&](const std::string& sql) {
          // The whole statement is compared, so new wording or spacing in the query would keep the
          // write from happening; the check on changed after the script catches that. The flag is
          // set before the write, so a repeated query does not write twice.
          if (changed || sql != trigger) return;
          changed = true;
          Run(change);
        });
    // Once the row belongs to Bob the clerk has nothing left to approve, so the button is expected
    // to be disabled.
    Expect("    choose ?LIST \"" + number + "\"\n    press ?APPROVE\n" +
           (std::string(c.ticked) == "0" ? "    expect ?APPROVE disabled\n" : "") + "    close\n");
    server::PassThrough::SetObserver(std::move(previous));
    EXPECT_TRUE(changed);
    EXPECT_EQ(Ticked(sys), c.ticked);
  }
  // Payment 1 is the case with the changed header: it keeps the other session's text and is
  // approved as well. Payment 2 stays unapproved because its row went to Bob.
  EXPECT_EQ(Column("TrManualRef", 1), "Changed elsewhere");
  EXPECT_EQ(Column("Approved", 1), "1");
  EXPECT_EQ(Column("Approved", 2), "0");
}

TEST_P(PaymentListTest, PostIsRefusedWithoutTheSystemErrorAccountOrThePreviousClosingRate) {
  if (!Ready()) return;
  // The last argument gives a payment that is already approved, which the assertion confirms. Post
  // would be disabled on an unapproved one and neither refusal could be reached.
  Payment(1, "PY-1", "100", false);
  ASSERT_EQ(Column("Approved", 1), "1");
  // A filled field is not enough: 7777 draws the refusal, 9001 does not.
  Sql("update DBA.PXEntity set SystemErrorAcc = 7777 where EntityID = 'E1'");
  Expect(
      "    expect ?POST text \"Post\"\n    press ?POST\n"
      "    message \"Post Inventory Transaction\" \"Error : Field System Error Account in "
      "Entities has not been set\"\n    close\n");
  // The account is put right first, so that the second refusal can only come from the missing
  // rate.
  Sql("update DBA.PXEntity set SystemErrorAcc = 9001 where EntityID = 'E1'");
  Sql("update DBA.PXPeriod set ClosingRateID = 0 where PeriodID = 1");
  Expect(
      "    press ?POST\n"
      "    message \"Warning\" \"There is no closing rate in previous period.\"\n    close\n");
  // The payment lies in period 2, so the rate is looked up in period 1.
  EXPECT_TRUE(Sent("select ClosingRateID from DBA.PXPeriod where PeriodID = 1"));
  EXPECT_EQ(Column("Posted", 1), "0");
}

TEST_P(PaymentListTest, PostHandsTheApprovedPaymentToThePostingDialog) {
  if (!Ready()) return;
  Payment(1, "PY-1", "100", false);
  // The apostrophe in the description would end an SQL string early if it were passed on
  // unescaped.
  Expect(
      "    press ?POST\n"
      "  window \"Determine G/L Batch ID\"\n"
      "    set ?LOC:BatchDescription \"Clerks' batch\"\n    press ?OK\n" +
      std::string(kList) + "    expect ?POST text \"Unpost\"\n    close\n");
  EXPECT_EQ(Column("Posted", 1), "1");
  // The same button now works as Unpost. It opens no dialog and turns the caption back.
  Expect("    press ?POST\n    expect ?POST text \"Post\"\n    close\n");
  EXPECT_EQ(Column("Posted", 1), "0");
}

TEST_P(PaymentListTest, WithoutJournalsPostAndUnpostOnlySetTheMark) {
  if (!Ready()) return;
  // From here Post is expected to open no dialog either, so the script goes straight on to the
  // caption.
  Setting("QEV_AP_PostWithoutJurnal", "1");
  Payment(1, "PY-1", "100", false);
  // Neither the entity's account nor the closing rate matters then.
  Sql("update DBA.PXPeriod set ClosingRateID = 0 where PeriodID = 1");
  Expect("    press ?POST\n    expect ?POST text \"Unpost\"\n    close\n");
  EXPECT_EQ(Column("Posted", 1), "1");
  EXPECT_EQ(Column("Changed_by", 1), "CLERK");
  // A journal takes the payment's number, as the Unpost test relies on, so a count of 0 shows that
  // none was created.
  EXPECT_EQ(Rows("select count(*) from DBA.GLTRHdr where JournalNo = 'PY-1'"), "0");
  Expect("    press ?POST\n    expect ?POST text \"Post\"\n    close\n");
  EXPECT_EQ(Column("Posted", 1), "0");
}

TEST_P(PaymentListTest, UnpostIsRefusedWhileAJournalOfThePaymentIsPosted) {
  if (!Ready()) return;
  const std::string own =
      "Error : Cannot unpost because computer generated journal in G/L has been posted.";
  // The journal number comes back padded with blanks, and they are part of the expected message.
  const std::string statement =
      "Error : Cannot unpost because paid invoice computer generated journal in G/L no. "
      "GJ-7            has been posted.";
  // Only an allocation with fromMovt 1 blocks the Unpost. The one with 0 points at the same posted
  // journal and goes through, and the setting for posting without journals does not lift the
  // check.
  struct Case {
    const char* name;
    bool withoutJournal;
    bool ownPosted;
    int fromMovt;  // of the allocation whose journal GJ-7 is posted; -1: none
    std::string refusal;
  } cases[] = {
      {"own journal posted", false, true, -1, own},
      {"a statement allocation's journal posted", false, false, 1, statement},
      {"without journals, a statement allocation's journal posted", true, false, 1, statement},
      {"a form allocation is not examined", false, false, 0, ""},
      {"nothing posted", false, false, -1, ""},
  };
  long long sys = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++sys;
    std::string number = "PY-" + std::to_string(sys);
    // Reset in each pass because an earlier case may have left it at 1, and the posting below is
    // meant to create a journal.
    Setting("QEV_AP_PostWithoutJurnal", "0");
    Payment(sys, number);
    if (c.fromMovt >= 0) Allocation(number, static_cast<int>(sys), "100", c.fromMovt, "GJ-7");
    // The payment is ticked and posted through the database, without the list, so the script has
    // only the Unpost to play. The assertion guards that starting point.
    Sql("update DBA.RPTrHdrApproval set Approved = 1 where Sys = " + std::to_string(sys));
    Run("NoResultCall DBA.RP_CreateGL_No('S1'," + std::to_string(sys) + ",'CLERK       ','B1')");
    ASSERT_EQ(Column("Posted", sys), "1");
    if (c.ownPosted) Sql("update DBA.GLTRHdr set Posted = 1 where JournalNo = '" + number + "'");
    // The posted GJ-7 is made afresh in each case, also where no allocation names it, so a refusal
    // depends on the allocation and not on the journal merely being there.
    Sql("delete from DBA.GLTRHdr where JournalNo = 'GJ-7'");
    Sql("insert into DBA.GLTRHdr (JournalNo, JournalType, PeriodID, EntityID, Posted) values "
        "('GJ-7', 'APJ', 2, 'E1', 1)");
    // Switched on only after the payment was posted with a journal.
    if (c.withoutJournal) Setting("QEV_AP_PostWithoutJurnal", "1");
    // The three tables an Unpost could touch, read just before the press. The fixed order makes
    // the texts comparable.
    std::string header = Header(sys);
    std::string allocations = Rows("select * from DBA.RPPmtAllocation order by No_");
    std::string journals = Rows("select * from DBA.GLTRHdr order by JournalNo");
    Expect("    choose ?LIST \"" + number + "\"\n    press ?POST\n" +
           (c.refusal.empty()
                ? std::string()
                : "    message \"Unposting AP Payment\" " + Quoted(c.refusal) + "\n") +
           "    close\n");
    if (c.refusal.empty()) {
      EXPECT_EQ(Column("Posted", sys), "0");
    } else {
      EXPECT_EQ(Header(sys), header);
      EXPECT_EQ(Rows("select * from DBA.RPPmtAllocation order by No_"), allocations);
      EXPECT_EQ(Rows("select * from DBA.GLTRHdr order by JournalNo"), journals);
    }
  }
}

TEST_P(PaymentListTest, AClosedPeriodTakesPostVoidAndApproveAwayAndTheServerRefusesTheUnpost) {
  if (!Ready()) return;
  Payment(1, "PY-1", "100", false);
  // Posted while period 2 is still open; the period is closed only afterwards.
  Run("NoResultCall DBA.RP_CreateGL_No('S1',1,'CLERK       ','B1')");
  Sql("update DBA.PXPeriod set AP_Status = 1 where PeriodID = 2");
  Expect(
      "    expect ?POST disabled\n    expect ?VOID disabled\n    expect ?APPROVE disabled\n"
      "    expect ?ALLOCATE hidden\n    expect ?PRINT enabled\n    close\n");
  // The disabled button keeps the list from sending this call, so it is sent directly to show that
  // the server refuses by itself.
  EXPECT_FALSE(
      server::PassThrough::Execute("NoResultCall DBA.RP_BatchUnPost_NO('S1',1,'CLERK       ')"));
  EXPECT_EQ(Column("Posted", 1), "1");
}

TEST_P(PaymentListTest, VoidAsksAndMarksOnlyTheVoidAndTheLogin) {
  if (!Ready()) return;
  Payment(1, "PY-1");
  // The script and the checks of the marks are in the inherited helper.
  ExpectVoidAsks(1, "");
}

TEST_P(PaymentListTest, PrintsUseTheFormSetOrTheDefaultReportWithThePermission) {
  if (!Ready()) return;
  Payment(1, "PY-1");
  Sql("update DBA.APSupplier set FormSetID = 'FS1' where SuppID = 'SUP1'");
  // The supplier's set holds only form 52. That is the one Print2 finds, so Print3 and Print have
  // to fall back to the default report with a message.
  Sql("insert into DBA.PXForm (FormSetID, EntityID, TrType, FormNo, ReportFile) values "
      "('FS1', 'E1', 'PY', 52, 'AP_Payment.rpt')");
  // Without form sets Print2 stays disabled, but Preview works and makes the first of the three
  // outputs counted below.
  Expect("    expect ?PRINT2_ disabled\n    press ?PREVIEW\n    close\n");
  // With form sets in use the other forms print, and Print asks for the supplier's form.
  quarn::GLO_APUseFormSet() = 1;
  // Stores the changed default, so that the list opened by the next script works with form sets.
  torva::SaveAPDefaults();
  Expect(
      "    press ?PRINT2_\n"
      "    press ?PRINT3_\n"
      "    message \"Information\" \"Specified Printout Form not found, using default form\"\n"
      "    close\n");
  // One output each from Preview, Print2 and Print3.
  EXPECT_EQ(report::ReportOutput::Shared().Records().size(), 3u);
  for (const report::OutputRecord& record : report::ReportOutput::Shared().Records())
    EXPECT_NE(testsupport::PdfText(record.file).find("PY-1"), std::string::npos);
  // Must stand before Print is pressed: it shows that Preview asks no permission for the first
  // report. Print2 asks under its own report number.
  EXPECT_FALSE(
      Sent("Select DBA.PX_PermissionReportID('1000006                         ','PY-1','AP',2)"));
  EXPECT_TRUE(
      Sent("Select DBA.PX_PermissionReportID('1000007                         ','PY-1','AP',3)"));
  Expect(
      "    press ?PRINT\n"
      "    message \"Information\" \"Specified Printout Form not found, using default form\"\n"
      "    close\n");
  EXPECT_TRUE(
      Sent("Select DBA.PX_PermissionReportID('1000006                         ','PY-1','AP',2)"));
}

TEST_P(PaymentListTest, APrintedPaymentShowsTheReprintLabelAndNeedsTheReprintRight) {
  if (!Ready()) return;
  Payment(1, "PY-1");
  Sql("update DBA.RPTransHdr set Printed = 1 where Sys = 1");
  Expect("    expect ?PRINT text \"Reprint\"\n    close\n");
  ActAs("PAT", 1);
  // The list shows only payments of granted types, so without this row PAT would find it empty.
  Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PY', 'PAT')");
  Sql("update DBA.RPTrHdrApproval set ApproverID = 'PAT'");
  // Access, Change, Post/Unpost, Print, Void and Approve; no Reprint and no Price.
  Grant("TAPPayment", "PAT", 1 | 4 | 16 | 64 | 256 | (1 << 14));
  Expect(
      "    expect ?PRINT hidden\n    expect ?PREVIEW hidden\n    expect ?LIST width 13 0\n"
      "    expect ?APPROVE enabled\n    close\n");
}

TEST_P(PaymentListTest, ARightClickOnAPrintButtonBatchPrintsFromThePayment) {
  if (!Ready()) return;
  Payment(1, "PY-1");
  // The batch window must open with the number and date of the highlighted payment already filled
  // in.
  Expect(
      "    key MouseRight ?PRINT\n"
      "  window \"AP Batch Print1 Payment\"\n"
      "    expect ?LOC:FromTRNo \"PY-1\"\n    expect ?LOC:FromTRDate \"10-02-2026\"\n"
      "    press ?OK\n" +
      std::string(kList) + "    close\n");
  EXPECT_TRUE(Sent("Select DBA.PX_CallReportID('1010039                         ')"));
  // A file on a share keeps its leading backslashes through the batch print: one more.
  EXPECT_TRUE(BatchPrinted(",51,'\\\\\\srv\\AP_Payment.rpt','1010039"));
  // The batch print marks the payment as printed, like a single print would.
  EXPECT_EQ(Column("Printed", 1), "1");
}

TEST_P(PaymentListTest, ADeleteThatWentThroughIsLoggedWithTheLoginAndARefusedOneWritesNothing) {
  if (!Ready()) return;
  Payment(1, "PY-1", "100", false);  // approved: its form refuses the delete
  Payment(2, "PY-2");
  // The order matters for payment 2: answering No must leave it in place so that Yes can still
  // delete it. The last member is the number of headers expected to remain.
  struct Case {
    long long sys;
    std::string script;
    const char* left;
  } cases[] = {
      {1, "  message \"Warning\" \"Cannot delete Approved record\"\n", "1"},
      {2, "  message \"Confirm Delete\" \"Are you sure you want to delete this record?\" -> No\n",
       "1"},
      {2, "  message \"Confirm Delete\" \"Are you sure you want to delete this record?\" -> Yes\n",
       "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::string before = Header(c.sys);
    // The update procedure works on this shared record buffer, so the payment is loaded into it
    // first. The buffer is cleared, given both parts of the primary key and fetched, and the test
    // stops if the record is not found.
    quarn::RPTransHdr& header = quarn::RPT();
    records::ClearRecord(header);
    header.SiteID = "S1";
    header.Sys = static_cast<core::LONG>(c.sys);
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
    player_ = std::make_unique<Player>(c.script);
    // The procedure is called directly with a delete request instead of through the list, whose
    // Delete button is hidden. Each step the script could not match is reported as a failure.
    for (const std::string& failure :
         player_->Play(&torva::PaymentListUpdate, runtime::kDeleteRecord))
      ADD_FAILURE() << failure;
    EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where Sys = " + std::to_string(c.sys)),
              c.left);
    // A header that stayed must be unchanged, and no log call may have been sent for it.
    if (std::string(c.left) == "1") {
      EXPECT_EQ(Header(c.sys), before);
      EXPECT_FALSE(Sent("NoResultCall \"DBA\".PX_EditDeleteLog('RP',12,'PY   ','PY-" +
                        std::to_string(c.sys) + "','CLERK')"));
    }
  }
  EXPECT_TRUE(Sent("NoResultCall \"DBA\".PX_EditDeleteLog('RP',12,'PY   ','PY-2','CLERK')"));
  // The query returns every line of the log, so this single text also proves that the two refused
  // attempts left nothing there.
  EXPECT_EQ(Rows("select EventStr from DBA.PXExceptionLog"), "Delete RP 12 PY no. PY-2 by CLERK");
  // Its approval rows went with it.
  EXPECT_EQ(Rows("select count(*) from DBA.RPTrHdrApproval where Sys = 2"), "0");
}

// The tests above are parameterised and run only for the engines this line supplies.
TORVA_FOR_EACH_ENGINE(PaymentListTest);

}  // namespace
