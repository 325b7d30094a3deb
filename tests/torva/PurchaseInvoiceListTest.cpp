// The purchase invoice list played through the scripted driver on each engine over small
// ledger books: the invoices the filter lists (a table over the login's context), the
// header form opened from the list, Approve with its checks, Post and Unpost with and
// without journals, their refusals (a table: each leaves the rows as they were), Void,
// Change No, the prints with their form sets and parameter kinds, and the batch print.

#include <string>
#include <vector>

#include "DocumentListTest.h"
#include "platform/quarn/Globals.h"
#include "platform/runtime/Globals.h"
#include "server/PassThrough.h"
#include "tests/support/PdfText.h"
#include "torva/purchase/PurchaseWindows.h"
#include "torva/settings/APDefaults.h"

namespace {

using testsupport::Quoted;
using torvatest::D;

// Drives the purchase invoice list with text scripts and then compares the database rows, the SQL
// sent and the printed files with what each step should have caused. The tests start from books
// that already hold the approved invoice PI-100 with Sys 100, and add others through the fixture's
// Invoice helper or the base's Add. Table-driven tests share one database across their cases, so
// each case gets a fresh Sys or resets what an earlier one changed. A script starts in the list;
// this constant names the list again once another window has closed.
constexpr const char* kList = "  window \"AP Purchase Invoice\"\n";

class PurchaseInvoiceListTest : public torvatest::DocumentListTest {
 protected:
  PurchaseInvoiceListTest()
      : DocumentListTest("AP Purchase Invoice", &torva::TAPPURCHASEINVOICE) {}

  void SetUp() override {
    DocumentListTest::SetUp();
    // Returning here ends SetUp alone and not the test, so each test body repeats the check before
    // it touches the database.
    if (!Ready()) return;
    quarn::GLO_APDefaultJournalType() = "PI";
    // Five captions for the five print buttons. The ids 1000001 and 1000002 return in the
    // permission statements that the print test looks for.
    Printouts(Forms(1000001, "AP_PurchaseInvoice.rpt", {"Invoice", "Second", "Third", "Fourth", "Fifth"}));
    // One path on a share and one on a drive, because the batch test expects the two to be passed
    // on differently.
    Printouts({{"1010034", "\\\\srv\\AP_PurchaseInvoice.rpt", "Batch", true},
               {"1010035", "C:\\AP_PurchaseInvoice.rpt", "Batch", true}});
  }

  // An invoice of the clerk's type PI in period 2 with one line and its instalment,
  // waiting for the clerk's approval or, without it, approved.
  void Invoice(long long sys, const std::string& number, bool waiting = true,
               bool fromReceiving = false) {
    Add({.sys = sys,
         .trNo = number,
         .kind = 1,
         .net = D("100"),
         .lines = {{.item = "ITEM1", .net = D("100"), .fromReceiving = fromReceiving}}});
    // The instalment equals the net amount of 100, so the invoice counts as fully scheduled. The
    // approval cases break this by deleting the row or lowering it to 99.99.
    Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('S1', " +
        std::to_string(sys) + ", 1, '2026-03-10', 100)");
    // The approval tests need this row. The posting refusals pass false, so that the invoice is
    // already approved and the posting reaches its own checks.
    if (waiting) Approver(sys, 1, ledgertest::kClerk);
  }
  // Counts the ledger journals that carry the invoice's number, as text: "1" after a post, "0"
  // after an unpost or a post without journals.
  static std::string Journals(const std::string& number) {
    return Rows("select count(*) from DBA.GLTRHdr where JournalNo = '" + number + "'");
  }

};

TEST_P(PurchaseInvoiceListTest, TheFilterListsTheInvoicesOfTheLoginsContextNewestFirst) {
  if (!Ready()) return;
  // The type exists but is not yet granted to the clerk, so PI-5 stays out of the list until the
  // last case grants it.
  Sql("insert into DBA.RPTRType (TrType, Description, Numbering, TransCode, RP_, System_) values "
      "('OTH', 'Not granted', '1', 1, 0, 0)");
  Invoice(1, "PI-1");
  // Each of these invoices differs from PI-1 in one respect: entity, period, kind, type or site.
  // Widening one part of the context therefore lets in exactly one more. PY-4, of kind 12, is
  // expected in no case.
  Add({.sys = 2, .trNo = "PI-2", .kind = 1, .entity = "E2", .net = D("10")});
  Add({.sys = 3, .trNo = "PI-3", .kind = 1, .period = 3, .ratePeriod = 3, .net = D("10")});
  Add({.sys = 4, .trNo = "PY-4", .kind = 12, .net = D("10")});
  Add({.sys = 5, .trNo = "PI-5", .kind = 1, .type = "OTH", .net = D("10")});
  Add({.site = "S2", .sys = 6, .trNo = "PI-6", .kind = 1, .net = D("10")});
  struct Case {
    const char* name;
    std::string context;  // SQL run first, or a global to set
    const char* entity2;
    const char* site2;
    int period;
    // The expected rows from top to bottom. In each case the higher Sys comes first, as in PI-100,
    // PI-2, PI-1.
    std::vector<std::string> numbers;
  } cases[] = {
      {"the login's own context", "", "E1", "S1", 2, {"PI-100", "PI-1"}},
      {"the entity range's upper bound", "", "E2", "S1", 2, {"PI-100", "PI-2", "PI-1"}},
      {"another period", "", "E1", "S1", 3, {"PI-3"}},
      {"another site in range", "", "E1", "S2", 2, {"PI-100", "PI-6", "PI-1"}},
      {"a type granted to the login",
       "insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('OTH', 'CLERK')",
       "E1",
       "S1",
       2,
       {"PI-100", "PI-5", "PI-1"}},
  };
  // The globals are set anew for each case, but SQL run by a case stays in force. The case that
  // grants a type must therefore remain last, or PI-5 would turn up in the others.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.context.empty()) Sql(c.context);
    quarn::GLO_Entity2() = c.entity2;
    quarn::GLO_SiteID2() = c.site2;
    quarn::GLO_CurrentPeriod() = c.period;
    // For PI-100 and PI-1 the script expects two rows, then chooses PI-100 as row 1 and PI-1 as
    // row 2. The count rules out extra invoices and the positions prove the order.
    std::string steps = "    expect ?LIST rows " + std::to_string(c.numbers.size()) + "\n";
    for (size_t i = 0; i < c.numbers.size(); ++i)
      steps += "    choose ?LIST " + Quoted(c.numbers[i]) + "\n    expect ?LIST selected " +
               std::to_string(i + 1) + "\n";
    Expect(steps + "    close\n");
  }
}

TEST_P(PurchaseInvoiceListTest, TheColumnsFollowTheSettingsAndThePriceRight) {
  if (!Ready()) return;
  Expect("    expect ?LIST width 10 0\n    expect ?LIST width 13 70\n    close\n");
  Setting("OtherRef_AP_PurchaseInvoice", "1");
  ActAs("PAT", 1);
  // The list shows invoices of types granted to the login, so the new login needs PI before it can
  // see PI-100 and have Change enabled.
  Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PI', 'PAT')");
  // The mask is 5. Without the price right, column 13 shrinks from 70 to 0, while column 10 opens
  // to 70 because of the setting above.
  Grant("TAPPurchaseInvoice", "PAT", 1 | 4);  // Access and Change; no Price
  Expect(
      "    expect ?LIST width 10 70\n    expect ?LIST width 13 0\n"
      "    expect ?POST hidden\n    expect ?APPROVE hidden\n    expect ?CHANGETRNO hidden\n"
      "    expect ?INSERT disabled\n    expect ?CHANGE enabled\n    close\n");
}

TEST_P(PurchaseInvoiceListTest, InsertChangeAndDeleteOpenTheHeaderForm) {
  if (!Ready()) return;
  // The login's own default type, which the list loads and hands to the form.
  torva::SaveAPDefaults();
  Expect(
      "    press ?CHANGE\n"
      "  window \"PurchaseInvoice - Record Will Be Changed\"\n    press ?Cancel\n" +
      std::string(kList) + "    choose ?LIST \"PI-100\"\n    close\n");
  Expect(
      "    press ?INSERT\n"
      // A new invoice is dated today, which lies outside the login's period.
      "  window \"PurchaseInvoice - Record Will Be Added\"\n"
      "    message \"Warning\" \"Transaction Date must be between 01-02-2026 and 28-02-2026 for "
      "this period\"\n"
      "    press ?Cancel\n" +
      std::string(kList) + "    expect ?LIST rows 1\n    close\n");
  // The globals keep their values after the windows close, so they show which kind and type the
  // list handed to the form.
  EXPECT_EQ(quarn::GLO_TransCode(), 1);
  EXPECT_EQ(quarn::GLO_RPTRType(), "PI");
}

TEST_P(PurchaseInvoiceListTest, ADeleteFromTheListIsLoggedAndARefusedOneWritesNothing) {
  if (!Ready()) return;
  Invoice(1, "PI-1");
  // A snapshot of the approved header, taken before the attempt so that the refused delete can be
  // shown to have changed nothing in it.
  std::string approved = Header(100);
  Expect(
      "    choose ?LIST \"PI-100\"\n    press ?DELETE\n"
      "    message \"Warning\" \"Cannot delete approved record.\"\n    close\n");
  EXPECT_EQ(Header(100), approved);
  EXPECT_FALSE(Sent("NoResultCall \"DBA\".PX_EditDeleteLog('RP',1,'PI   ','PI-100','CLERK')"));
  // PI-1 still waits for approval, so unlike PI-100 it can be deleted, and this delete must leave
  // a log entry.
  ExpectDeleteLogged(1, "PI-1", 1, "PI");
}

TEST_P(PurchaseInvoiceListTest, ApproveRunsTheInvoiceChecksThenTicksTheLoginsRow) {
  if (!Ready()) return;
  struct Case {
    const char* name;
    // A prefix to which the Sys is added: "PI-" gives PI-1 in the first case, and ":S1" gives :S12
    // in the second, which is refused as malformed.
    const char* number;
    std::string change;  // SQL that breaks the invoice, with its Sys appended
    // Null means that the approval is expected to succeed.
    const char* refusal;
  } cases[] = {
      {"ready", "PI-", "", nullptr},
      {"not numbered yet", ":S1", "",
       "Cannot approve document with malformed transaction number (:nnn...)."},
      {"without lines", "PI-",
       "delete from DBA.RPTransDtl where Sys = ", "Access denied !|Transaction detail is empty."},
      {"a line without quantity", "PI-", "update DBA.RPTransDtl set QT = 0 where Sys = ",
       "Access denied !|One or more item(s) has no quantity."},
      {"no instalment", "PI-",
       "delete from DBA.RPPmtSch where Sys = ", "Access denied !|Amount is not fully scheduled."},
      {"instalments a cent short", "PI-", "update DBA.RPPmtSch set Amount = 99.99 where Sys = ",
       "Access denied !|Amount is not fully scheduled."},
  };
  Setting("AP_AllowApprovePurchaseWithout", "1");
  long long sys = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++sys;
    std::string number = c.number + std::to_string(sys);
    Invoice(sys, number);
    // The quantity has to be set before the case's own change. In the opposite order the case that
    // sets it to 0 would be repaired again and no refusal would come.
    Sql("update DBA.RPTransDtl set QT = 1 where Sys = " + std::to_string(sys));
    if (!c.change.empty()) Sql(c.change + std::to_string(sys));
    ExpectApproval(sys, number, c.refusal);
  }
}

TEST_P(PurchaseInvoiceListTest, PostAndUnpostWriteAndRemoveTheJournal) {
  if (!Ready()) return;
  // Posting is tried on an approved invoice, so the test stops here if the books no longer supply
  // one.
  ASSERT_EQ(Column("Approved", 100), "1");
  // One button serves both directions and its caption tells the state. The apostrophe in the
  // description would end an SQL string early if it were not escaped.
  Expect(
      "    expect ?POST text \"Post\"\n    press ?POST\n"
      "  window \"Determine G/L Batch ID\"\n"
      "    set ?LOC:BatchDescription \"Clerks' batch\"\n    press ?OK\n" +
      std::string(kList) + "    expect ?POST text \"Unpost\"\n    close\n");
  EXPECT_EQ(Column("Posted", 100), "1");
  EXPECT_EQ(Journals("PI-100"), "1");
  EXPECT_TRUE(Sent("NoResultCall DBA.RP_CreateGL_No('S1',100,'CLERK       ','B1')"));
  // Unposting opens no batch dialog, so the script stays in the list.
  Expect("    press ?POST\n    expect ?POST text \"Post\"\n    close\n");
  EXPECT_TRUE(Sent("NoResultCall DBA.RP_BatchUnPost_NO('S1',100,'CLERK       ')"));
  EXPECT_EQ(Column("Posted", 100), "0");
  EXPECT_EQ(Journals("PI-100"), "0");
}

TEST_P(PurchaseInvoiceListTest, WithoutJournalsPostAndUnpostOnlySetTheMark) {
  if (!Ready()) return;
  Setting("QEV_AP_PostWithoutJurnal", "1");
  // Neither the entity's account, the closing rate nor the receivings matter then.
  Sql("update DBA.PXPeriod set ClosingRateID = 0 where PeriodID = 1");
  Sql("update DBA.PXEntity set SystemErrorAcc = 7777 where EntityID = 'E1'");
  // No batch dialog appears here, in contrast to the post with journals: the caption changes
  // straight after the press.
  Expect("    press ?POST\n    expect ?POST text \"Unpost\"\n    close\n");
  EXPECT_EQ(Column("Posted", 100), "1");
  EXPECT_EQ(Column("Changed_by", 100), "CLERK");
  // The invoice is marked as posted, yet no journal exists for it.
  EXPECT_EQ(Journals("PI-100"), "0");
  Expect("    press ?POST\n    expect ?POST text \"Post\"\n    close\n");
  EXPECT_EQ(Column("Posted", 100), "0");
}

TEST_P(PurchaseInvoiceListTest, PostAndUnpostRefusalsLeaveTheRowsAsTheyWere) {
  if (!Ready()) return;
  struct Case {
    const char* name;
    std::string setUp;
    bool posted;  // the invoice is posted first (the refusal is the unpost's)
    // Marks the invoice's line as coming from a receiving, which makes the state of that receiving
    // matter to the post.
    bool fromReceiving;
    const char* caption;
    const char* refusal;
  } cases[] = {
      {"no system error account",
       "update DBA.PXEntity set SystemErrorAcc = 7777 where EntityID = 'E1'", false, false,
       "Post Inventory Transaction",
       "Error : Field System Error Account in Entities has not been set"},
      {"no closing rate in the previous period",
       "update DBA.PXPeriod set ClosingRateID = 0 where PeriodID = 1", false, false, "Warning",
       "There is no closing rate in previous period."},
      {"a receiving not posted",
       "insert into DBA.INTransHdr (SiteID, Sys, TrNo, Transcode, Approved, Posted) values "
       "('S1', 1, 'RCV-1', 1, 1, 0)",
       false, true, "Warning", "IN Receiving must be posted first"},
      {"the journal posted in the ledger", "update DBA.GLTRHdr set Posted = 1", true, false,
       "Unposting Purchase Invoice",
       "Error : Cannot unpost because computer generated journal in G/L has been posted."},
  };
  long long sys = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++sys;
    std::string number = "PI-" + std::to_string(sys);
    // Puts the account, the closing rate and the receivings back in order before each case.
    // Otherwise the missing account of the first case would also refuse the second, and its own
    // message would never show.
    Sql("update DBA.PXEntity set SystemErrorAcc = 9001 where EntityID = 'E1'");
    Sql("update DBA.PXPeriod set ClosingRateID = 101 where PeriodID = 1");
    Sql("delete from DBA.INTransHdr");
    Invoice(sys, number, false, c.fromReceiving);
    // Posts by calling the procedure directly, without the dialog. This must come before the
    // case's SQL, because the update that marks the journal as posted needs an existing journal
    // row.
    if (c.posted)
      Run("NoResultCall DBA.RP_CreateGL_No('S1'," + std::to_string(sys) + ",'CLERK       ','B1')");
    Sql(c.setUp);
    ExpectPostRefused(sys, number, c.caption, c.refusal);
  }
  // A posted receiving lets the posting go on to the dialog.
  Sql("insert into DBA.INTransHdr (SiteID, Sys, TrNo, Transcode, Approved, Posted) values "
      "('S1', 1, 'RCV-1', 1, 1, 1)");
  // PI-3 is the invoice from the receiving case and is still unposted after its refusal. Reaching
  // the dialog proves that the check now passes; Cancel then leaves Posted at 0.
  Expect(
      "    choose ?LIST \"PI-3\"\n    press ?POST\n  window \"Determine G/L Batch ID\"\n"
      "    press ?Cancel\n" +
      std::string(kList) + "    close\n");
  EXPECT_EQ(Column("Posted", 3), "0");
}

TEST_P(PurchaseInvoiceListTest, VoidAsksAndMarksOnlyTheVoidAndTheLogin) {
  if (!Ready()) return;
  Invoice(1, "PI-1");
  // PI-1 has to be chosen first because PI-100 stands above it in the list. The last argument adds
  // the expectation that Change No is disabled.
  ExpectVoidAsks(1, "    choose ?LIST \"PI-1\"\n", "    expect ?CHANGETRNO disabled\n");
}

TEST_P(PurchaseInvoiceListTest, ChangeNoRenamesTheInvoiceAndTheListShowsTheNewNumber) {
  if (!Ready()) return;
  Invoice(1, "PI-1");
  ExpectRenamed(1, "PI-1", "PI-900");
}

TEST_P(PurchaseInvoiceListTest, PrintsUseTheFormSetOrTheDefaultReportWithThePermission) {
  if (!Ready()) return;
  Sql("update DBA.APSupplier set FormSetID = 'FS1' where SuppID = 'SUP1'");
  // The form set holds a single row, for form 32, so the preview finds no form of its own there
  // and falls back to the default report.
  Sql("insert into DBA.PXForm (FormSetID, EntityID, TrType, FormNo, ReportFile) values "
      "('FS1', 'E1', 'PI', 32, 'AP_PurchaseInvoice.rpt')");
  Expect(
      "    expect ?PRINT text \"Invoice\"\n    expect ?PRINT2_ text \"Second\"\n"
      "    expect ?PRINT5_ text \"Fifth\"\n    expect ?PRINT2_ disabled\n"
      "    press ?PREVIEW\n    close\n");
  // The global is saved with the defaults before the list is opened again, since the list loads
  // them on opening.
  quarn::GLO_APUseFormSet() = 1;
  torva::SaveAPDefaults();
  // Preview alone says that the form set lacks the form; the others print the default.
  Expect(
      "    press ?PREVIEW\n"
      "    message \"Information\" \"Specified Printout Form not found, using default form\"\n"
      "    press ?PRINT\n    press ?PRINT2_\n    press ?PRINT3_\n    close\n");
  // One preview from the first run, then one preview and three prints from the second, make five.
  EXPECT_EQ(report::ReportOutput::Shared().Records().size(), 5u);
  for (const report::OutputRecord& record : report::ReportOutput::Shared().Records()) {
    std::string text = testsupport::PdfText(record.file);
    EXPECT_NE(text.find("PI-100"), std::string::npos);
    EXPECT_NE(text.find("Supplier one"), std::string::npos);
  }
  // Print sends the permission statement ending in 2 and the second button the one ending in 3.
  // The statement ending in 0 must be absent although Preview ran twice.
  EXPECT_FALSE(
      Sent("Select DBA.PX_PermissionReportID('1000001                         ','PI-100','AP',0)"));
  EXPECT_TRUE(
      Sent("Select DBA.PX_PermissionReportID('1000001                         ','PI-100','AP',2)"));
  EXPECT_TRUE(
      Sent("Select DBA.PX_PermissionReportID('1000002                         ','PI-100','AP',3)"));
}

TEST_P(PurchaseInvoiceListTest, EachParameterKindReachesTheReport) {
  if (!Ready()) return;
  struct Case {
    const char* name;
    // Both sets lead to the same invoice, site S1 and Sys 100: one takes the current site and
    // evaluates RPT:Sys, the other passes the stored texts.
    const char* rows;  // the parameter rows of "1000001"
  } cases[] = {
      {"the current site and an expression",
       "('1000001', 'SiteID', '', 'S', 'CurrentSite'), ('1000001', 'Sys', '', 'E', 'RPT:Sys')"},
      {"stored values, a row of no known kind left out",
       "('1000001', 'SiteID', '', 'U', 'S1'), ('1000001', 'Sys', '', 'U', '100'), "
       "('1000001', 'Title', '', 'X', 'nothing')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the records makes the count of one below refer to this case's print alone.
    report::ReportOutput::Shared().ClearRecords();
    Sql("delete from DBA.PX_PrintButtonParameter where ReportID = '1000001'");
    Sql(std::string("insert into DBA.PX_PrintButtonParameter (ReportID, ParameterName, ValueType, "
                    "Kind, Value) values ") +
        c.rows);
    Expect("    press ?PRINT\n    close\n");
    // Stops the test if nothing was printed, because the next line reads the first record.
    ASSERT_EQ(report::ReportOutput::Shared().Records().size(), 1u);
    std::string text = testsupport::PdfText(report::ReportOutput::Shared().Records()[0].file);
    EXPECT_NE(text.find("PI-100"), std::string::npos);
    EXPECT_NE(text.find("ITEM1"), std::string::npos);
  }
}

TEST_P(PurchaseInvoiceListTest, ARightClickBatchPrintsWithTheShareNameKept) {
  if (!Ready()) return;
  ExpectBatchPrints("Purchase Invoice", "PI-100");
  EXPECT_TRUE(Sent("Select DBA.PX_CallReportID('1010034                         ')"));
  // A file on a share gets one more leading backslash; one on a drive goes as it is.
  EXPECT_TRUE(BatchPrinted(",31,'\\\\\\srv\\AP_PurchaseInvoice.rpt','1010034"));
  EXPECT_TRUE(BatchPrinted(",32,'C:\\AP_PurchaseInvoice.rpt','1010035"));
}

// TEST_P bodies do not run until their suite is instantiated with parameters, here once for each
// engine.
TORVA_FOR_EACH_ENGINE(PurchaseInvoiceListTest);

}  // namespace
