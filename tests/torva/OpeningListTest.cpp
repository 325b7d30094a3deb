// The opening invoice and payment lists played through the scripted driver on each
// engine over small ledger books with the clerk in the opening-balance period: the rows
// of each kind, the opening invoice form opened for an insert and for a delete with its
// log, the payment entered, approved and posted through its form, the period rule outside the opening period, Approve with the instalments check (a table),
// Post and Unpost of line-less documents with and without journals with their refusals,
// Void, and Print and Reprint with the print switch, the form set and the user.

#include <memory>
#include <string>

#include "DocumentListTest.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/RP.h"
#include "platform/report/ReportOutput.h"
#include "platform/runtime/Globals.h"
#include "tests/support/PdfText.h"
#include "torva/frame/ModuleExports.h"
#include "torva/opening/OpeningWindows.h"
#include "torva/settings/APDefaults.h"

namespace {

using testsupport::Quoted;
using torvatest::D;

// Shared ground for both lists. The kind picks the documents that the helpers add and the default
// journal type. The caption becomes the script line that waits for the list window, needed each
// time a form or dialog closes and control returns to the list.
class OpeningListTest : public torvatest::DocumentListTest {
 protected:
  OpeningListTest(std::string caption, void (*procedure)(), int kind)
      : DocumentListTest(caption, procedure),
        kind_(kind),
        window_("  window \"" + caption + "\"\n") {}

  // Returning early here does not stop the test body, so each test checks Ready() again before it
  // touches the database.
  void SetUp() override {
    DocumentListTest::SetUp();
    if (!Ready()) return;
    // Period 1 is the opening-balance period in these books. Tests that need the rule for a later
    // period set 2 before they open the list.
    quarn::GLO_CurrentPeriod() = 1;
    quarn::GLO_APDefaultJournalType() = kind_ == 1 ? "PI" : "PY";
  }

  // A rupiah opening document of the kind without lines in the opening period, waiting
  // for the clerk's approval or, without it, approved.
  void Opening(long long sys, const std::string& number, bool waiting = true,
               const std::string& net = "1000") {
    // The rate period is set along with the period so that both lie in the opening period. No
    // lines are given, so the document's amount is in its header alone.
    Add({.sys = sys,
         .trNo = number,
         .kind = kind_,
         .period = 1,
         .ratePeriod = 1,
         .net = D(net.c_str())});
    // The clerk becomes approver number 1. Tests that need another chain pass false and add the
    // approvers themselves.
    if (waiting) Approver(sys, 1, ledgertest::kClerk);
  }
  // Posts through the database procedure instead of the list, for tests whose subject is the
  // refusal to unpost. The login is padded with blanks to twelve characters. A failed assertion
  // leaves this helper but not the calling test.
  void Posted(long long sys) {
    Run("NoResultCall DBA.RP_CreateGL_No('S1'," + std::to_string(sys) + ",'CLERK       ','B1')");
    ASSERT_EQ(Column("Posted", sys), "1");
  }
  // Script for a Post that goes through the batch dialog. It ends back on the list window, so
  // callers can append their checks and the close. The apostrophe in the description checks that
  // such text gets through posting.
  std::string PostSteps(const std::string& number) const {
    return "    choose ?LIST \"" + number +
           "\"\n    press ?POST\n  window \"Determine G/L Batch ID\"\n"
           "    set ?LOC:BatchDescription \"Clerks' batch\"\n    press ?OK\n" +
           window_;
  }
  // The journals of the document's site and Sys.
  static std::string Journals(long long sys) {
    // Counting by source document instead of journal number finds a journal whatever number it was
    // given: 1 after a Post that books, 0 after Unpost or after a Post without journals.
    return Rows("select count(*) from DBA.GLTRHdr where SourceSiteID = 'S1' and SourceSys = " +
                std::to_string(sys));
  }

  const int kind_;
  const std::string window_;
};

// Kind 1 is the transaction code of the invoices. A fixture class per list lets each one be run on
// the engines with its own window procedure.
class OpeningInvoiceListTest : public OpeningListTest {
 protected:
  OpeningInvoiceListTest() : OpeningListTest("Outstanding AP Invoices", &torva::TAPPURCHASE, 1) {}
};

// Kind 12 is the transaction code of the payments, the same value the tests use when they select
// payments by TransCode.
class OpeningPaymentListTest : public OpeningListTest {
 protected:
  OpeningPaymentListTest() : OpeningListTest("Outstanding AP Payment", &torva::TAPPAYMENT2, 12) {}
};

TEST_P(OpeningInvoiceListTest, ListsTheInvoicesOfTheCurrentPeriodAndInsertOpensTheForm) {
  if (!Ready()) return;
  Opening(1, "OB-1");
  Add({.sys = 2,
       .trNo = "PI-2",
       .kind = 1,
       .period = 1,
       .ratePeriod = 1,
       .net = D("50"),
       .lines = {{"ITEM1", D("50")}}});
  // A payment, and below it an invoice of period 2, give the row count of 2 something to leave
  // out.
  Add({.sys = 3, .trNo = "PY-3", .kind = 12, .period = 1, .ratePeriod = 1, .net = D("50")});
  Add({.sys = 4, .trNo = "PI-4", .kind = 1, .period = 2, .ratePeriod = 2, .net = D("50")});
  // OB-1 waits for the clerk, so Approve, Void and Change No are on while Post is off. The insert
  // form warns about the date as soon as it opens, and cancelling needs a confirmation. The second
  // count of 2 shows that the cancelled insert left no row behind.
  Expect(
      "    expect ?LIST rows 2\n"
      "    choose ?LIST \"OB-1\"\n"
      "    expect ?INSERT enabled\n    expect ?CHANGE enabled\n    expect ?DELETE enabled\n"
      "    expect ?POST disabled\n    expect ?UNPOST disabled\n    expect ?VOID enabled\n"
      "    expect ?APPROVE enabled\n    expect ?CHANGETRNO enabled\n"
      "    expect ?PRINT enabled\n    expect ?REPRINT disabled\n"
      "    press ?INSERT\n"
      "  window \"Record Will Be Added\"\n"
      "    message \"Warning\" \"Transaction Date must be between 01-01-2026 and 31-01-2026 for "
      "this period.\"\n"
      "    press ?CANCEL\n"
      "    message \"Confirm Cancel\" \"Are you sure you want to cancel? The changes you made will "
      "be lost.\" -> Yes\n" +
      window_ + "    expect ?LIST rows 2\n    close\n");
  // Outside the opening-balance period nothing is entered, changed or deleted here.
  quarn::GLO_CurrentPeriod() = 2;
  Expect(
      "    expect ?LIST rows 2\n"
      "    expect ?INSERT disabled\n    expect ?CHANGE disabled\n    expect ?DELETE disabled\n"
      "    close\n");
}

TEST_P(OpeningPaymentListTest, ListsThePaymentsWithTheSystemTypesWhichItNeitherPostsNorVoids) {
  if (!Ready()) return;
  // A payment type with the system flag set. The clerk is then given the type, as PAT is given PY
  // in the last test.
  Sql("insert into DBA.RPTRType (TrType, Description, Numbering, TransCode, RP_, System_) values "
      "('SYP', 'System payments', '1', 12, 0, 1)");
  Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('SYP', 'CLERK')");
  Opening(1, "OP-1");
  Add({.sys = 2,
       .trNo = "OP-2",
       .kind = 12,
       .type = "SYP",
       .period = 1,
       .ratePeriod = 1,
       .net = D("50")});
  // Approved on purpose: without the approval Post would be off anyway, and the test would say
  // nothing about the system type.
  Sql("update DBA.RPTransHdr set Approved = 1 where Sys = 2");
  Add({.sys = 3, .trNo = "OB-3", .kind = 1, .period = 1, .ratePeriod = 1, .net = D("50")});
  // OP-2 and OP-1 stand in the same list and period, so the difference in Void and Change No comes
  // from the rows themselves. Change then opens the form on the highlighted payment, which its
  // number confirms.
  Expect(
      "    expect ?LIST rows 2\n"
      "    choose ?LIST \"OP-2\"\n"
      "    expect ?POST disabled\n    expect ?UNPOST disabled\n    expect ?VOID disabled\n"
      "    expect ?CHANGETRNO disabled\n    expect ?PRINT enabled\n"
      "    choose ?LIST \"OP-1\"\n    expect ?VOID enabled\n    expect ?CHANGETRNO enabled\n"
      "    press ?CHANGE\n"
      "  window \"Record Will Be Changed\"\n    expect ?RPT:TrNo \"OP-1\"\n    press ?Cancel\n" +
      window_ + "    close\n");
}

// A clerk enters an opening payment of 900 and its tax of 100 in the payment form, approves
// it at once and posts it: the journal books the payable +1000 against the temporary
// account -900 and the tax -100, balanced in each currency; Unpost removes it.
TEST_P(OpeningPaymentListTest,
       APaymentEnteredInTheFormIsApprovedAndPostedAgainstTheTemporaryAccount) {
  if (!Ready()) return;
  // The list reads the company's A/P defaults when it opens.
  quarn::GLO_APImmediateApprove() = 1;
  // Setting the global alone would not do: the list would replace it with the stored value on
  // opening.
  torva::SaveAPDefaults();
  // The approval set has one step, from 0 to 999999999999, with the clerk as its user. The payment
  // of 1000 falls in that range, so the clerk's own approval completes it at once.
  Sql("insert into DBA.PXApprovalSet (AppSetID, Description, Status) values ('AS1', "
      "'Opening payments', 1)");
  Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential) "
      "values (1, 'AS1', 0, 999999999999, 0)");
  Sql("insert into DBA.PXApprovalSetUser (PK_, Seq, LoginID) values (1, 1, 'CLERK')");
  // Links the payment type to the approval set and fixes its numbering. The number PY000100001
  // expected below depends on these settings.
  Sql("update DBA.RPTRType set AppSetID = 'AS1', Numbering = '3', CL = 5 where TrType = 'PY'");
  // The date warning comes before any field is filled, so the script answers it first and then
  // enters a January date. Taxable 900 and tax 100 give the net amount of 1000 checked below.
  Expect(
      "    press ?INSERT\n  window \"Record Will Be Added\"\n"
      "    message \"Warning\" \"Transaction Date must be between 01-01-2026 and 31-01-2026 for "
      "this period.\"\n"
      "    set ?RPT:TrDate \"20-01-2026\"\n    set ?RPT:SuppID \"SUP1\"\n"
      "    set ?RPT:Taxable \"900\"\n    set ?RPT:Tax \"100\"\n    press ?OK\n" +
      window_ + "    choose ?LIST \"PY000100001\"\n    expect ?POST enabled\n    close\n");
  EXPECT_EQ(Rows("select TrNo, Approved, NetAmt from DBA.RPTransHdr where TransCode = 12"),
            "PY000100001|1|1000");
  // The program assigns the Sys of a document entered in the form, so it has to be read back
  // before the journal and the posted flag can be looked up.
  long long sys = std::stoll(Rows("select Sys from DBA.RPTransHdr where TransCode = 12"));
  Expect(PostSteps("PY000100001") + "    expect ?UNPOST enabled\n    close\n");
  // The lines add up to zero: 1000 - 900 - 100. Lines with a zero amount are filtered out, so the
  // test does not depend on whether posting writes them.
  EXPECT_EQ(Rows("select COAID, Amount, Amount1 from DBA.GLTRDtl where JournalNo = "
                 "'PY000100001' and Amount <> 0 order by COAID"),
            "9002|1000|1000;9003|-900|-900;9009|-100|-100");
  // There is no journal filter because this posting is the source of the lines in the table. Each
  // of the three amount columns has to balance by itself.
  EXPECT_EQ(Rows("select sum(Amount), sum(Amount1), sum(Amount2) from DBA.GLTRDtl"), "0|0|0");
  // Post comes back on because Unpost takes away the journal and the posted flag but leaves the
  // approval.
  Expect(
      "    choose ?LIST \"PY000100001\"\n    press ?UNPOST\n    expect ?POST enabled\n"
      "    close\n");
  EXPECT_EQ(Journals(sys), "0");
  EXPECT_EQ(Column("Posted", sys), "0");
}

// The instalments are compared with the net amount with a little room: 600 + 400 passes against
// 1000.004, a gap of 0.004, while 600 + 399.99 fails against 1000, a gap of 0.01. An empty
// schedule counts as not fully scheduled.
TEST_P(OpeningInvoiceListTest, ApproveNeedsTheInstalmentsToAddUpAndANumberOfItsOwn) {
  if (!Ready()) return;
  struct Case {
    const char* name;
    const char* net;
    std::vector<const char*> instalments;
    const char* number;
    // Null means that the approval has to succeed. Otherwise it is the message expected from
    // Approve.
    const char* refusal;
  } cases[] = {
      {"600 and 400 against 1000.004", "1000.004", {"600", "400"}, "OB-", nullptr},
      {"600 and 399.99",
       "1000",
       {"600", "399.99"},
       "OB-",
       "Access denied !|Amount is not fully scheduled."},
      {"no instalment", "1000", {}, "OB-", "Access denied !|Amount is not fully scheduled."},
      {"a provisional number",
       "1000",
       {"1000"},
       ":",
       "Cannot approve document with malformed transaction number (:nnn...)."},
  };
  long long sys = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a document and number of its own, such as OB-1 or :4, because the documents
    // of earlier cases stay in the list.
    ++sys;
    std::string number = c.number + std::to_string(sys);
    Opening(sys, number, true, c.net);
    int no = 0;
    // The provisional number case schedules its full 1000, so the leading colon is the one reason
    // left to refuse it.
    for (const char* amount : c.instalments)
      Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('S1', " +
          std::to_string(sys) + ", " + std::to_string(++no) + ", '2026-03-10', " + amount + ")");
    ExpectApproval(sys, number, c.refusal);
  }
}

TEST_P(OpeningPaymentListTest, ApproveRefusesAProvisionalNumberAndFollowsASequentialChain) {
  if (!Ready()) return;
  // No instalments are added for payments in this test. OP-2 is approved without them, so the
  // schedule check of the invoices does not apply here.
  Opening(1, ":S1-1");
  ExpectApproval(1, ":S1-1",
                 "Cannot approve document with malformed transaction number (:nnn...).");
  // Sequential is 1, so approvers must act in the order of their numbers. The key row below ties
  // OP-2 to this step through its key, 30.
  Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential, "
      "Partial, Minimal, ByGroup) values (30, 'AS1', 0, 0, 1, 0, 0, 0)");
  // False keeps the clerk from being added as approver 1, a place that BOB needs to take for the
  // clerk to be second.
  Opening(2, "OP-2", false);
  Approver(2, 1, "BOB");
  Approver(2, 2, ledgertest::kClerk);
  Sql("insert into DBA.RPTrHdrApprovalKey (SiteID, Sys, App, SetDtlPK, HomeAmount) values "
      "('S1', 2, 'RP', 30, 1000)");
  Expect(
      "    choose ?LIST \"OP-2\"\n    press ?APPROVE\n"
      "    message \"Error\" \"Access denied !|Another user must approve first.\"\n    close\n");
  // The refusal must leave both rows unticked, the clerk's as well as BOB's.
  EXPECT_EQ(Ticked(2), "0;0");
  // BOB's approval is written directly. The clerk's press is then the last one in the chain, and
  // both rows end up ticked.
  Sql("update DBA.RPTrHdrApproval set Approved = 1 where Sys = 2 and ApproverNo = 1");
  Expect("    choose ?LIST \"OP-2\"\n    press ?APPROVE\n    close\n");
  EXPECT_EQ(Ticked(2), "1;1");
}

// The invoice has no lines, so the journal has to be built from the header alone. Post and Unpost
// swap places as the posted flag changes, and the journal count follows it from 1 back to 0.
TEST_P(OpeningInvoiceListTest, PostBooksTheLinelessInvoiceAndUnpostRemovesItsJournal) {
  if (!Ready()) return;
  Opening(1, "OB-1", false);
  Expect(PostSteps("OB-1") + "    expect ?POST disabled\n    expect ?UNPOST enabled\n    close\n");
  EXPECT_EQ(Column("Posted", 1), "1");
  EXPECT_EQ(Journals(1), "1");
  Expect(
      "    choose ?LIST \"OB-1\"\n    press ?UNPOST\n"
      "    expect ?POST enabled\n    expect ?UNPOST disabled\n    close\n");
  EXPECT_EQ(Column("Posted", 1), "0");
  EXPECT_EQ(Journals(1), "0");
  EXPECT_TRUE(Sent("NoResultCall DBA.RP_BatchUnPost_NO('S1',1,'CLERK       ')"));
  // The invoice list has no mode of its own without journals: Post still opens the dialog.
  Setting("QEV_AP_PostWithoutJurnal", "1");
  // The payment list skips this dialog under the same setting, so the expected dialog here is a
  // real difference between the two lists.
  Expect(PostSteps("OB-1") + "    expect ?UNPOST enabled\n    close\n");
  EXPECT_EQ(Column("Posted", 1), "1");
}

TEST_P(OpeningInvoiceListTest, UnpostIsRefusedWhileTheJournalIsPostedAndPostNeedsTheErrorAccount) {
  if (!Ready()) return;
  Opening(1, "OB-1", false);
  Posted(1);
  // This is the journal's own posted flag in the general ledger, separate from the document's.
  // Once it is set, Unpost may not remove the journal.
  Sql("update DBA.GLTRHdr set Posted = 1 where JournalNo = 'OB-1'");
  // A snapshot of the document header. Comparing it after the refusal shows that nothing was
  // changed before the check failed.
  std::string header = Header(1);
  Expect(
      "    choose ?LIST \"OB-1\"\n    press ?UNPOST\n"
      "    message \"Unposting Purchase Invoice\" \"Error : Cannot unpost because computer "
      "generated journal in G/L has been posted.\"\n    close\n");
  EXPECT_EQ(Header(1), header);
  Opening(2, "OB-2", false);
  // Account 7777 gets the same message as an account that was not set. The refusal comes straight
  // after Post, before the batch dialog opens, and the document stays unposted.
  Sql("update DBA.PXEntity set SystemErrorAcc = 7777 where EntityID = 'E1'");
  Expect(
      "    choose ?LIST \"OB-2\"\n    press ?POST\n"
      "    message \"Post Inventory Transaction\" \"Error : Field System Error Account in "
      "Entities has not been set\"\n    close\n");
  EXPECT_EQ(Column("Posted", 2), "0");
}

// The same approved invoice is shown twice in period 2, first open and then closed, so the change
// in Post can come from nothing but the period status. Print stays on in the closed period.
TEST_P(OpeningInvoiceListTest, AClosedPeriodOutsideTheOpeningPeriodTurnsPostAndUnpostOff) {
  if (!Ready()) return;
  Add({.sys = 1, .trNo = "PI-1", .kind = 1, .net = D("50"), .lines = {{"ITEM1", D("50")}}});
  Sql("update DBA.RPTransHdr set Approved = 1 where Sys = 1");
  quarn::GLO_CurrentPeriod() = 2;
  Expect("    expect ?POST enabled\n    close\n");
  Sql("update DBA.PXPeriod set AP_Status = 1 where PeriodID = 2");
  Expect(
      "    expect ?POST disabled\n    expect ?UNPOST disabled\n    expect ?VOID disabled\n"
      "    expect ?PRINT enabled\n    close\n");
}

TEST_P(OpeningPaymentListTest, PostAndUnpostWithAndWithoutJournals) {
  if (!Ready()) return;
  Opening(1, "OP-1", false);
  Expect(PostSteps("OP-1") + "    expect ?UNPOST enabled\n    close\n");
  EXPECT_EQ(Column("Posted", 1), "1");
  EXPECT_EQ(Journals(1), "1");
  // The list holds a single payment, so it is highlighted on opening and no choose step is needed.
  Expect("    press ?UNPOST\n    expect ?POST enabled\n    close\n");
  EXPECT_EQ(Column("Posted", 1), "0");
  EXPECT_EQ(Journals(1), "0");
  Setting("QEV_AP_PostWithoutJurnal", "1");
  // With the setting on, Post works at once: the script meets no batch dialog, the posted flag is
  // set and no journal is written. Unpost must then also work with no journal to remove.
  Expect("    press ?POST\n    expect ?UNPOST enabled\n    close\n");
  EXPECT_EQ(Column("Posted", 1), "1");
  // Posting without journals still has to record who did it.
  EXPECT_EQ(Column("Changed_by", 1), "CLERK");
  EXPECT_EQ(Journals(1), "0");
  Expect("    press ?UNPOST\n    expect ?POST enabled\n    close\n");
  EXPECT_EQ(Column("Posted", 1), "0");
}

TEST_P(OpeningPaymentListTest, UnpostIsRefusedWhileAStatementAllocationsJournalIsPosted) {
  if (!Ready()) return;
  Opening(1, "OP-1", false);
  // The payment's own journal exists but is not yet posted in the ledger, so the first refusal can
  // come from the allocation's journal alone.
  Posted(1);
  Allocation("OP-1", 1, "100", 1, "GJ-7");
  Sql("insert into DBA.GLTRHdr (JournalNo, JournalType, PeriodID, EntityID, Posted) values "
      "('GJ-7', 'APJ', 1, 'E1', 1)");
  std::string header = Header(1);
  // The message shows the number of the allocation's journal padded with blanks, and the script
  // has to match them exactly.
  Expect(
      "    press ?UNPOST\n"
      "    message \"Unposting Purchase Invoice \" \"Error : Cannot unpost because paid invoice "
      "computer generated journal in G/L no. GJ-7            has been posted.\"\n    close\n");
  EXPECT_EQ(Header(1), header);
  // Now both journals are posted, and the message about the payment's own journal appears. That
  // check therefore runs before the one on the allocations.
  Sql("update DBA.GLTRHdr set Posted = 1 where JournalNo = 'OP-1'");
  Expect(
      "    press ?UNPOST\n"
      "    message \"Unposting AP Payment\" \"Error : Cannot unpost because computer generated "
      "journal in G/L has been posted.\"\n    close\n");
  EXPECT_EQ(Header(1), header);
}

TEST_P(OpeningInvoiceListTest, VoidAsksAndMarksTheInvoice) {
  if (!Ready()) return;
  Opening(1, "OB-1");
  // A voided invoice can no longer be renumbered, which the extra script line checks after the
  // void.
  ExpectVoidAsks(1, "", "    expect ?CHANGETRNO disabled\n");
}

TEST_P(OpeningPaymentListTest, VoidAsksAndMarksThePayment) {
  if (!Ready()) return;
  Opening(1, "OP-1");
  ExpectVoidAsks(1, "");
}

// Two invoices are added so that the deletion must hit the highlighted one and leave the other in
// the list.
TEST_P(OpeningInvoiceListTest, ADeleteThroughTheFormIsLogged) {
  if (!Ready()) return;
  Opening(1, "OB-1");
  Opening(2, "OB-2");
  Expect(
      "    choose ?LIST \"OB-2\"\n    press ?DELETE\n"
      "    message \"Confirm Delete\" \"Are you sure you want to delete this record?\" -> Yes\n"
      "    expect ?LIST rows 1\n    close\n");
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr where Sys = 2"), "0");
  // The log call carries the type padded to five characters, the number of the deleted document
  // and the login.
  EXPECT_TRUE(Sent("NoResultCall \"DBA\".PX_EditDeleteLog('RP',1,'PI   ','OB-2','CLERK')"));
}

TEST_P(OpeningInvoiceListTest, PrintAndReprintFollowTheSwitchTheFormSetAndTheUser) {
  if (!Ready()) return;
  Opening(1, "OB-1");
  report::ReportOutput& output = report::ReportOutput::Shared();
  Expect("    press ?PRINT\n    expect ?REPRINT disabled\n    close\n");
  // An assertion is used because the next line indexes the record. The counts in this test are
  // cumulative: 1, 2 and at the end 4.
  ASSERT_EQ(output.Records().size(), 1u);
  EXPECT_NE(testsupport::PdfText(output.Records()[0].file).find("OB-1"), std::string::npos);
  // The printed mark is the report class's to set; the list follows it.
  Sql("update DBA.RPTransHdr set Printed = 1 where Sys = 1");
  Expect("    expect ?PRINT disabled\n    expect ?REPRINT enabled\n    close\n");
  // The switch takes the other form, and the user shows when both settings ask for it.
  Setting("QEV_UserLimited", "1");
  // Stores the user's own choice of form under the caption of the opening invoice form, which the
  // QEV_UserLimited setting above brings into play.
  ASSERT_TRUE(
      quarn::SETPRESERVED("AP", "CLERK", "Opening Balance Invoice", "1", "AP Report Setting"));
  Setting("RPT_ShowUser", "1");
  Setting("RPT_ShowUserName", "0");
  Expect("    press ?REPRINT\n    close\n");
  ASSERT_EQ(output.Records().size(), 2u);
  std::string text = testsupport::PdfText(output.Records()[1].file);
  // The login appears in the text although the setting for the user's name is off. The document
  // number shows that the other form still prints the right invoice.
  EXPECT_NE(text.find("CLERK"), std::string::npos);
  EXPECT_NE(text.find("OB-1"), std::string::npos);
  // A form set without form 31 says so in this list's own words; one with it prints it.
  quarn::GLO_APUseFormSet() = 1;
  torva::SaveAPDefaults();
  // The supplier points to a form set that has no form 31 yet. The list reports this and prints
  // the default form anyway, which makes the third record.
  Sql("update DBA.APSupplier set FormSetID = 'FS1' where SuppID = 'SUP1'");
  Expect(
      "    press ?REPRINT\n"
      "    message \"Information\" \"SpecIFied Printout Form not found, using default form\"\n"
      "    close\n");
  // The lookup needs the form set, entity, transaction type and form number to fit. With this row
  // in place the next reprint shows no message and makes the fourth record.
  Sql("insert into DBA.PXForm (FormSetID, EntityID, TrType, FormNo, ReportFile) values "
      "('FS1', 'E1', 'PI', 31, 'AP_PurchaseInvoice.rpt')");
  Expect("    press ?REPRINT\n    close\n");
  EXPECT_EQ(output.Records().size(), 4u);
}

TEST_P(OpeningPaymentListTest, AMissingFormSaysSpecifiedAndAReprintNeedsItsRight) {
  if (!Ready()) return;
  Opening(1, "OP-1");
  // Form sets are on but no form was set up for this payment, so Print gives the message and still
  // produces its one record.
  quarn::GLO_APUseFormSet() = 1;
  torva::SaveAPDefaults();
  Expect(
      "    press ?PRINT\n"
      "    message \"Information\" \"Specified Printout Form not found, using default form\"\n"
      "    close\n");
  EXPECT_EQ(report::ReportOutput::Shared().Records().size(), 1u);
  // PAT must be given the payment type as well as the window rights, because the two are kept in
  // separate tables.
  ActAs("PAT", 1);
  Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PY', 'PAT')");
  // Access, Print and Approve; no Reprint and no ChangeNo.
  Grant("TAPPayment2", "PAT", 1 | 64 | (1 << 10));
  // The rights act in two ways: a missing Insert leaves a disabled button, while missing Post,
  // ChangeNo and Reprint hide theirs. Reprint hides its whole group, GROUP2, and the Print right
  // keeps GROUP1 visible.
  Expect(
      "    expect ?GROUP2 hidden\n    expect ?CHANGETRNO hidden\n    expect ?INSERT disabled\n"
      "    expect ?POST hidden\n    expect ?GROUP1 visible\n    close\n");
}

// The parameterized tests run through these two lines. A fixture without one would have its tests
// compiled but not run on any engine.
TORVA_FOR_EACH_ENGINE(OpeningInvoiceListTest);
TORVA_FOR_EACH_ENGINE(OpeningPaymentListTest);

}  // namespace
