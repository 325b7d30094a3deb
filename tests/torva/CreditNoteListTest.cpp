// The credit adjustment list played through the scripted driver on each engine over small
// ledger books: the documents of each tab with their contra account, the form opened
// from the list, Approve with the credit adjustment's checks in their order (a table:
// each refusal ticks nothing), the order of a sequential chain, Post and Unpost with the
// journal of a credit adjustment split over cost centres, the refusals of both, the
// no-journal mode and the database's refusal to unpost there a document whose journal the
// ledger posted, Void, Change No, the delete log, the prints and the batch print.

#include <string>
#include <vector>

#include "DocumentListTest.h"
#include "platform/quarn/Globals.h"
#include "platform/runtime/Globals.h"
#include "tests/support/PdfText.h"
#include "torva/adjustment/AdjustmentWindows.h"
#include "torva/settings/APDefaults.h"

namespace {

using ledgertest::TestCostCentre;
using testsupport::Quoted;
using torvatest::D;

constexpr const char* kList = "  window \"AP Credit Note\"\n";

class CreditNoteListTest : public torvatest::DocumentListTest {
 protected:
  CreditNoteListTest() : DocumentListTest("AP Credit Note", &torva::TAPCREDITNOTE) {}

  void SetUp() override {
    DocumentListTest::SetUp();
    if (!Ready()) return;
    quarn::GLO_APDefaultJournalType() = "CN";
    Printouts(
        Forms(1000021, "AP_CreditNote.rpt", {"Credit Note", "Second", "Third", "Fourth", "Fifth"}));
    Printouts({{"1000021R", "AP_CreditNote.rpt", "Reprint"},
               {"1010054", "\\\\srv\\AP_CreditNote.rpt", "Batch", true},
               {"1010055", "C:\\AP_CreditNote.rpt", "Batch", true}});
  }

  // A rupiah credit adjustment of the clerk's type CN in period 2 on the contra account,
  // taxable 100 and tax 10, waiting for the clerk's approval or, without it, approved.
  void Credit(long long sys, const std::string& number, bool waiting = true,
              const std::string& net = "110", const std::string& tax = "10",
              std::vector<TestCostCentre> costCentres = {}) {
    Add({.sys = sys,
         .trNo = number,
         .kind = 11,
         .net = D(net.c_str()),
         .tax = D(tax.c_str()),
         .coaid = ledgertest::account::kContra,
         .costCentres = std::move(costCentres)});
    if (waiting) Approver(sys, 1, ledgertest::kClerk);
  }
  // The contra account analysed by one cost-centre number with two departments.
  static void SplitContra() {
    Sql("insert into DBA.GLCOACCDTL (COAID, CC_No) values (9015, 1)");
    Sql("insert into DBA.GLCOACC (COAID, CC_No, CC_ID) values (9015, 1, 'PUR'), "
        "(9015, 1, 'OPS')");
  }
  static std::string Lines(const std::string& number) {
    return Rows("select Role, COAID, Amount from DBA.GLTRDtl where JournalNo = '" + number +
                "' order by Role");
  }
};

TEST_P(CreditNoteListTest, EachTabListsTheAdjustmentsOfItsTypesWithTheirContraAccount) {
  if (!Ready()) return;
  Sql("insert into DBA.RPTRType (TrType, Description, Numbering, TransCode, RP_, System_) values "
      "('SYC', 'System credits', '1', 11, 0, 1), ('OTH', 'Not granted', '1', 11, 0, 0)");
  Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('SYC', 'CLERK')");
  Credit(1, "CN-1");
  Add({.sys = 2, .trNo = "CN-2", .kind = 11, .type = "SYC", .net = D("50"), .coaid = 9015});
  Add({.sys = 3, .trNo = "CN-3", .kind = 11, .type = "OTH", .net = D("50")});
  Add({.sys = 4, .trNo = "CN-4", .kind = 11, .period = 3, .ratePeriod = 3, .net = D("50")});
  Add({.sys = 5, .trNo = "DN-5", .kind = 32, .net = D("50")});
  std::string contra = Rows("select Code from DBA.GLCOA where COAID = 9015") + "\" " +
                       Quoted(Rows("select LongDesc from DBA.GLCOA where COAID = 9015"));
  Expect(
      "    expect ?LIST rows 1\n"
      "    expect ?LIST row 1 \"0\" \"0\" \"0\" \"0\" \"E1\" \"S1\" \"10-02-2026\" \"CN-1\"\n"
      "    expect ?POST disabled\n    expect ?VOID enabled\n    expect ?APPROVE enabled\n"
      "    expect ?INSERT enabled\n    expect ?DELETE enabled\n"
      "    expect ?PRINT text \"Credit Note\"\n    expect ?PRINT2_ text \"Second\"\n"
      "    expect ?PRINT5_ text \"Fifth\"\n    expect ?PRINT2_ disabled\n"
      "    tab ?TAB2\n    expect ?LIST rows 1\n    choose ?LIST \"CN-2\"\n"
      "    expect ?POST disabled\n    expect ?VOID disabled\n"
      "    tab ?TAB1\n    expect ?LIST rows 1\n    choose ?LIST \"CN-1\"\n"
      "    expect ?VOID enabled\n    close\n");
  EXPECT_FALSE(contra.empty());
  EXPECT_TRUE(
      Sent("select Count(*) from DBA.RPTransHdr a,DBA.RPTRType b,DBA.RPTrTypeUsers c "
           "where a.TRType=b.TRType and b.TRType=c.TRType and a.SiteID>='S1' and "
           "a.SiteID<='S1' and a.EntityID>='E1' and a.EntityID<='E1' and "
           "a.PeriodID='2' and a.\"TransCode\" = 11 and c.\"LoginID\" = 'CLERK       ' AND "
           "b.System_=1"));
}

TEST_P(CreditNoteListTest, TheColumnsAndButtonsFollowTheSettingsAndTheRights) {
  if (!Ready()) return;
  Credit(1, "CN-1");
  Expect(
      "    expect ?LIST width 10 0\n    expect ?LIST width 13 80\n"
      "    expect ?CHANGETRNO enabled\n    close\n");
  Setting("OtherRef_AP_CreditAdjustment", "1");
  ActAs("PAT", 1);
  Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('CN', 'PAT')");
  Grant("TAPCreditNote", "PAT", 1 | 4);  // Access and Change; no Price
  Expect(
      "    expect ?LIST width 10 70\n    expect ?LIST width 13 0\n"
      "    expect ?POST hidden\n    expect ?APPROVE hidden\n    expect ?CHANGETRNO hidden\n"
      "    expect ?VOID hidden\n    expect ?PREVIEW hidden\n    expect ?PRINT hidden\n"
      "    expect ?INSERT disabled\n    expect ?CHANGE enabled\n    expect ?DELETE disabled\n"
      "    close\n");
}

TEST_P(CreditNoteListTest, InsertAndChangeOpenTheCreditAdjustmentForm) {
  if (!Ready()) return;
  torva::SaveAPDefaults();
  Credit(1, "CN-1");
  Expect(
      "    choose ?LIST \"CN-1\"\n    press ?CHANGE\n"
      "  window \"Record Will Be Changed\"\n    press ?Cancel\n" +
      std::string(kList) + "    choose ?LIST \"CN-1\"\n    close\n");
  EXPECT_EQ(quarn::GLO_TransCode(), 11);
  EXPECT_EQ(quarn::GLO_RPTRType(), "CN");
  // A new adjustment entered from the list is listed with the others.
  Sql("update DBA.RPTRType set XRType = 'COM', SiteID = 'S1', EntityID = 'E1' where TrType = "
      "'CN'");
  Sql("insert into DBA.INRP_ContraAccList (ListID, COAID, Description, Code, Module_) values "
      "('L1', 9015, 'Contra', 'A9015', 'AP')");
  // Dated today at first, it finds no rate period until it takes the period's date.
  Expect(
      "    press ?INSERT\n  window \"Update the Credit Adjusment File\"\n"
      "    message \"Warning\" \"There is no appropriate Exchange Rate ID for this type.\"\n"
      "  window \"Record Will Be Added\"\n    set ?RPT:TrDate \"12-02-2026\"\n"
      "    set ?RPT:SuppID \"SUP1\"\n    set ?RPT:CurrencyID \"IDR\"\n    set ?LOC:Code \"A9015\"\n"
      "    set ?RPT:TaxCalc \"Exclude\"\n    set ?RPT:Taxable \"1000\"\n"
      "    set ?RPT:TrNo \"CN-9\"\n    press ?OK\n" +
      std::string(kList) + "    expect ?LIST rows 2\n    choose ?LIST \"CN-9\"\n    close\n");
  EXPECT_EQ(Rows("select NetAmt, COAID from DBA.RPTransHdr where TrNo = 'CN-9'"), "1100|9015");
}

TEST_P(CreditNoteListTest, ApproveRunsTheCreditChecksInTheirOrderThenTicksTheLoginsRow) {
  if (!Ready()) return;
  struct Case {
    const char* name;
    const char* number;  // "CN" or ":" (a provisional number)
    const char* net;
    const char* tax;
    const char* instalments;         // the schedule's amounts, "" for none
    std::vector<std::string> setUp;  // SQL with the document's Sys appended where it ends in '='
    const char* refusal;
  } cases[] = {
      {"scheduled to the cent", "CN", "100.004", "0", "100.00", {}, nullptr},
      {"short of its schedule",
       "CN",
       "100.006",
       "0",
       "100.00",
       {},
       "Access denied !|Amount is not fully scheduled."},
      {"no instalment", "CN", "110", "10", "", {}, nullptr},
      {"a provisional number",
       ":",
       "110",
       "10",
       "",
       {},
       "Cannot approve document with malformed transaction number (:nnn...)."},
      {"the schedule goes before the number",
       ":",
       "110",
       "10",
       "100",
       {},
       "Access denied !|Amount is not fully scheduled."},
      {"the default cost centre",
       "CN",
       "110",
       "10",
       "",
       {"insert into DBA.RPTRCCDtl (SiteID, Sys, CC_No, CC_ID, Amount) values ('S1', "},
       "Cannot approve transaction with default \"0\" cost center number"},
      {"the number goes before the cost centres",
       ":",
       "110",
       "10",
       "",
       {"insert into DBA.RPTRCCDtl (SiteID, Sys, CC_No, CC_ID, Amount) values ('S1', "},
       "Cannot approve document with malformed transaction number (:nnn...)."},
      {"a cost-centre number left unsplit",
       "CN",
       "110",
       "10",
       "",
       {"insert into DBA.GLCOACCDTL (COAID, CC_No) values (9015, 1) --"},
       "Cost Center total must be same with taxable"},
      {"taxable 0",
       "CN",
       "10",
       "10",
       "",
       {},
       "Cannot approve this transaction because net amount = 0"},
      {"no tax invoice date while demanded",
       "CN",
       "110",
       "10",
       "",
       {"update DBA.PXConfig set Value = '0' where Name = 'AP_AllowApprovePurchaseWithout' --"},
       "Access denied !|Tax Invoice Date is null."},
  };
  long long sys = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Setting("AP_AllowApprovePurchaseWithout", "1");
    Sql("delete from DBA.GLCOACCDTL");
    ++sys;
    std::string number =
        std::string(c.number) + (c.number[0] == ':' ? "S1" : "-") + std::to_string(sys);
    Credit(sys, number, true, c.net, c.tax);
    if (*c.instalments)
      Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('S1', " +
          std::to_string(sys) + ", 1, '2026-03-10', " + c.instalments + ")");
    for (const std::string& sql : c.setUp) {
      if (sql.ends_with("--"))
        Sql(sql.substr(0, sql.size() - 2));
      else
        Sql(sql + std::to_string(sys) + ", 1, '0', 110)");
    }
    ExpectApproval(sys, number, c.refusal);
  }
}

TEST_P(CreditNoteListTest, ASequentialChainWaitsForTheApproverBeforeUnlessThereIsNone) {
  if (!Ready()) return;
  Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential, "
      "Partial, Minimal, ByGroup) values (30, 'AS1', 0, 0, 1, 0, 0, 0)");
  for (long long sys : {1, 2}) {
    Credit(sys, "CN-" + std::to_string(sys), false);
    Approver(sys, 2, ledgertest::kClerk);
    Sql("insert into DBA.RPTrHdrApprovalKey (SiteID, Sys, App, SetDtlPK, HomeAmount) values "
        "('S1', " +
        std::to_string(sys) + ", 'RP', 30, 110)");
  }
  Approver(1, 1, "BOB");
  Expect(
      "    choose ?LIST \"CN-1\"\n    press ?APPROVE\n"
      "    message \"Error\" \"Access denied !|Another user must approve first.\"\n"
      "    choose ?LIST \"CN-2\"\n    press ?APPROVE\n    close\n");
  EXPECT_EQ(Ticked(1), "0;0");
  EXPECT_EQ(Ticked(2), "1");
}

TEST_P(CreditNoteListTest, PostWritesTheCreditJournalWithItsSplitAndUnpostRemovesIt) {
  if (!Ready()) return;
  SplitContra();
  Credit(1, "CN-1", false, "110", "10",
         {{.ccNo = 1, .ccID = "PUR", .amount = D("60"), .amount1 = D("60"), .amount2 = D("0")},
          {.ccNo = 1, .ccID = "OPS", .amount = D("40"), .amount1 = D("40"), .amount2 = D("0")}});
  ASSERT_EQ(Column("Approved", 1), "1");
  Expect(
      "    choose ?LIST \"CN-1\"\n    expect ?POST text \"Post\"\n    press ?POST\n"
      "  window \"Determine G/L Batch ID\"\n"
      "    set ?LOC:BatchDescription \"Clerks' batch\"\n    press ?OK\n" +
      std::string(kList) +
      "    expect ?POST text \"Unpost\"\n    expect ?VOID disabled\n"
      "    close\n");
  EXPECT_TRUE(Sent("NoResultCall DBA.RP_CreateGL_No('S1',1,'CLERK       ','B1')"));
  EXPECT_EQ(Column("Posted", 1), "1");
  // The supplier is credited with the net amount, the contra account and the tax debited.
  EXPECT_EQ(Lines("CN-1"), "AP|9002|-110;CONTRA|9015|100;TAX|9009|10");
  EXPECT_EQ(Rows("select CC_ID, Amount from DBA.GLTRDtlCC where JournalNo = 'CN-1' order by "
                 "CC_ID"),
            "OPS|40;PUR|60");
  Expect("    choose ?LIST \"CN-1\"\n    press ?POST\n    expect ?POST text \"Post\"\n    close\n");
  EXPECT_TRUE(Sent("NoResultCall DBA.RP_BatchUnPost_NO('S1',1,'CLERK       ')"));
  EXPECT_EQ(Column("Posted", 1), "0");
  EXPECT_EQ(Rows("select count(*) from DBA.GLTRDtl where JournalNo = 'CN-1'"), "0");
  EXPECT_EQ(Rows("select count(*) from DBA.GLTRDtlCC where JournalNo = 'CN-1'"), "0");
}

TEST_P(CreditNoteListTest, PostAndUnpostRefusalsLeaveTheRowsAsTheyWere) {
  if (!Ready()) return;
  struct Case {
    const char* name;
    std::string setUp;
    bool posted;  // the document is posted first (the refusal is the unpost's)
    const char* caption;
    const char* refusal;
  } cases[] = {
      {"no system error account",
       "update DBA.PXEntity set SystemErrorAcc = 7777 where EntityID = 'E1'", false,
       "Post Inventory Transaction",
       "Error : Field System Error Account in Entities has not been set"},
      {"no closing rate in the previous period",
       "update DBA.PXPeriod set ClosingRateID = 0 where PeriodID = 1", false, "Warning",
       "There is no closing rate in previous period."},
      {"the journal posted in the ledger", "", true, "Unposting AP Credit Note",
       "Error : Cannot unpost because computer generated journal in G/L has been posted."},
  };
  long long sys = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++sys;
    std::string number = "CN-" + std::to_string(sys);
    Sql("update DBA.PXEntity set SystemErrorAcc = 9001 where EntityID = 'E1'");
    Sql("update DBA.PXPeriod set ClosingRateID = 101 where PeriodID = 1");
    Credit(sys, number, false);
    if (c.posted) {
      Run("NoResultCall DBA.RP_CreateGL_No('S1'," + std::to_string(sys) + ",'CLERK       ','B1')");
      Run("NoResultCall DBA.GL_PostJournal('" + number + "','CLERK')");
      ASSERT_EQ(Rows("select Posted from DBA.GLTRHdr where JournalNo = '" + number + "'"), "1");
    }
    if (!c.setUp.empty()) Sql(c.setUp);
    ExpectPostRefused(sys, number, c.caption, c.refusal);
  }
}

TEST_P(CreditNoteListTest, WithoutJournalsPostAndUnpostOnlySetTheMarkWhileTheLedgerAllows) {
  if (!Ready()) return;
  Credit(1, "CN-1", false);
  Credit(2, "CN-2", false);
  // CN-2's journal, made while the company kept journals, is posted in the ledger.
  Run("NoResultCall DBA.RP_CreateGL_No('S1',2,'CLERK       ','B1')");
  Run("NoResultCall DBA.GL_PostJournal('CN-2','CLERK')");
  Setting("QEV_AP_PostWithoutJurnal", "1");
  // Neither the entity's account nor the closing rate matter then.
  Sql("update DBA.PXPeriod set ClosingRateID = 0 where PeriodID = 1");
  Sql("update DBA.PXEntity set SystemErrorAcc = 7777 where EntityID = 'E1'");
  Expect(
      "    choose ?LIST \"CN-1\"\n    press ?POST\n    expect ?POST text \"Unpost\"\n"
      "    close\n");
  EXPECT_EQ(Column("Posted", 1), "1");
  EXPECT_EQ(Column("Changed_by", 1), "CLERK");
  EXPECT_EQ(Rows("select count(*) from DBA.GLTRHdr where JournalNo = 'CN-1'"), "0");
  Expect(
      "    choose ?LIST \"CN-1\"\n    press ?POST\n    expect ?POST text \"Post\"\n"
      "    close\n");
  EXPECT_EQ(Column("Posted", 1), "0");
  // The database keeps CN-2 posted: its journal stands posted in the ledger.
  Expect(
      "    choose ?LIST \"CN-2\"\n    press ?POST\n"
      "    message \"File Error\" \"Error : Cannot unpost because computer generated journal "
      "in G/L has been posted.\"\n    expect ?POST text \"Unpost\"\n    close\n");
  EXPECT_EQ(Column("Posted", 2), "1");
}

TEST_P(CreditNoteListTest, VoidAsksAndMarksOnlyTheVoidAndTheLogin) {
  if (!Ready()) return;
  Credit(1, "CN-1");
  ExpectVoidAsks(1, "    choose ?LIST \"CN-1\"\n");
}

TEST_P(CreditNoteListTest, ChangeNoRenamesAnOpenAdjustment) {
  if (!Ready()) return;
  Credit(1, "CN-1");
  ExpectRenamed(1, "CN-1", "CN-900");
}

TEST_P(CreditNoteListTest, ADeleteIsLoggedOnlyWhenItGoesThrough) {
  if (!Ready()) return;
  Credit(1, "CN-1");
  Credit(2, "CN-2");
  std::string kept = Header(2);
  Expect(
      "    choose ?LIST \"CN-2\"\n    press ?DELETE\n"
      "    message \"Confirm Delete\" \"Are you sure you want to delete this record?\" -> No\n"
      "    close\n");
  EXPECT_EQ(Header(2), kept);
  EXPECT_FALSE(Sent("NoResultCall \"DBA\".PX_EditDeleteLog('RP',11,'CN   ','CN-2','CLERK')"));
  ExpectDeleteLogged(1, "CN-1", 11, "CN");
}

TEST_P(CreditNoteListTest, PrintsUseTheFormSetOrTheDefaultReportWithThePermission) {
  if (!Ready()) return;
  SplitContra();
  Credit(1, "CN-1", false, "110", "10",
         {{.ccNo = 1, .ccID = "PUR", .amount = D("60")},
          {.ccNo = 1, .ccID = "OPS", .amount = D("40")}});
  Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount, Remarks) values ('S1', 1, 1, "
      "'2026-03-10', 110, 'Refund due')");
  Sql("update DBA.APSupplier set FormSetID = 'FS1' where SuppID = 'SUP1'");
  Sql("insert into DBA.PXForm (FormSetID, EntityID, TrType, FormNo, ReportFile) values "
      "('FS1', 'E1', 'CN', 62, 'AP_CreditNote.rpt')");
  quarn::GLO_APUseFormSet() = 1;
  torva::SaveAPDefaults();
  // Preview alone says that the form set lacks form 61; the others print the default.
  Expect(
      "    choose ?LIST \"CN-1\"\n    press ?PREVIEW\n"
      "    message \"Information\" \"Specified Printout Form not found, using default form\"\n"
      "    press ?PRINT\n    press ?PRINT2_\n    close\n");
  ASSERT_EQ(report::ReportOutput::Shared().Records().size(), 3u);
  // The credit note with its contra account, its instalment and its cost-centre split.
  for (const report::OutputRecord& record : report::ReportOutput::Shared().Records()) {
    std::string text = testsupport::PdfText(record.file);
    for (const char* shown : {"CN-1", "Refund due", "PUR", "OPS", "60.00"})
      EXPECT_NE(text.find(shown), std::string::npos) << shown;
  }
  EXPECT_TRUE(Sent("Select DBA.PX_LabelReportID('1000021R                        ')"));
  EXPECT_FALSE(
      Sent("Select DBA.PX_PermissionReportID('1000021                         ','CN-1','AP',0)"));
  EXPECT_TRUE(
      Sent("Select DBA.PX_PermissionReportID('1000021                         ','CN-1','AP',2)"));
  EXPECT_TRUE(
      Sent("Select DBA.PX_PermissionReportID('1000022                         ','CN-1','AP',3)"));
}

TEST_P(CreditNoteListTest, ARightClickBatchPrintsWithTheShareNameKept) {
  if (!Ready()) return;
  Credit(1, "CN-1", false);
  ExpectBatchPrints("Credit Note", "CN-1");
  EXPECT_TRUE(Sent("Select DBA.PX_CallReportID('1010054                         ')"));
  // A file on a share gets one more leading backslash; one on a drive goes as it is.
  EXPECT_TRUE(BatchPrinted(",61,'\\\\\\srv\\AP_CreditNote.rpt','1010054"));
  EXPECT_TRUE(BatchPrinted(",62,'C:\\AP_CreditNote.rpt','1010055"));
}

TORVA_FOR_EACH_ENGINE(CreditNoteListTest);

}  // namespace
