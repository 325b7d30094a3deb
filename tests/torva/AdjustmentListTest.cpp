// The two adjustment lists, credit (kind 11) and debit (kind 32), played through the
// scripted driver on each engine over small ledger books; the tables they share run for
// both kinds: the documents of each tab with their contra account, Approve's order of
// approvers, Post and Unpost with the kind's journal of an adjustment split over cost
// centres, the refusals of both, the no-journal mode, Void, Change No, the delete log, the
// prints and the batch print. Then each kind's own: the credit adjustment form opened from
// its list and the credit checks of Approve in their order; the debit list's Allocate, its
// checks of Approve (the allocation as AP_MustAllocateAdj asks it, the couple's schedule),
// its sort controls going with the Price right, and a debit adjustment split over three
// cost centres, allocated, approved, posted and unposted from the list, Unpost refused
// while the ledger or a statement allocation's journal is posted.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DocumentListTest.h"
#include "platform/quarn/Globals.h"
#include "platform/runtime/Globals.h"
#include "server/routines/RoutineRegistry.h"
#include "tests/support/PdfText.h"
#include "torva/adjustment/AdjustmentWindows.h"
#include "torva/returns/list/ReturnListWindows.h"
#include "torva/settings/APDefaults.h"

namespace {

using ledgertest::TestCostCentre;
using testsupport::Quoted;
using torvatest::D;

// A kind the one adjustment list serves, with what its tests see differ.
struct ListKind {
  const char* caption;
  void (*procedure)();
  int transCode;
  std::string type;        // the clerk's type of the kind, also its numbers' prefix
  long long firstSys;      // its documents' Sys follow this
  int firstReport;         // the list's Print; Print2 to Print5 follow
  int firstBatch;          // the right click's first report
  int firstForm;           // the print number of Print
  std::string file;        // the kind's report
  const char* batchTitle;  // the batch print window's title after "AP Batch Print1 "
  const char* otherRef;    // the setting that shows "Other Ref."
  const char* rightsKey;
  const char* unpostCaption;  // the title of the list's unpost refusals
  const char* postedLines;    // the journal of a document of taxable 100 and tax 10
  const char* schedule;       // the table of the instalments the printout shows
  // Without journals, the box that refuses to unpost a document whose journal the ledger
  // posted: the database's "File Error", or the list's own refusal before it asks.
  const char* withoutJournalRefusal;
};

const ListKind kKinds[] = {
    {"AP Credit Note", &torva::TAPCREDITNOTE, 11, "CN", 0, 1000021, 1010054, 61,
     "AP_CreditNote.rpt", "Credit Note", "OtherRef_AP_CreditAdjustment", "TAPCreditNote",
     "Unposting AP Credit Note", "AP|9002|-110;CONTRA|9015|100;TAX|9009|10", "RPPmtSch",
     "File Error"},
    {"AP Debit Note", &torva::TAPDEBITNOTE, 32, "DN", 50, 1000016, 1010049, 56, "AP_DebitNote.rpt",
     "Debit Note", "OtherRef_AP_DebitAdjustment", "TAPDebitNote", "Unposting AP Debit Note",
     "AP|9002|110;CONTRA|9015|-100;TAX|9009|-10", "RPPmtSchTemp", "Unposting AP Debit Note"},
    // The purchase return list: the debit list's design with one tab, no insert and its
    // own Approve and Post; its return of taxable 100 and tax 10 is one line of goods
    // sent back from a receiving.
    {"AP Purchase Return", &torva::TAPPURCHASEINVOICERETURN, 2, "PR", 150, 1000011, 1010044, 36,
     "AP_PurchaseReturn.rpt", "Purchase Return Invoice", "OtherRef_AP_PurchaseReturn",
     "TAPPurchaseInvoiceReturn", "Unposting Purchase Invoice Return",
     "AP|9002|110;EXP|9008|-100;TAX|9009|-10", "RPPmtSch", "Unposting Purchase Invoice Return"},
};
const ListKind& kCredit = kKinds[0];
const ListKind& kDebit = kKinds[1];
const ListKind& kReturn = kKinds[2];

class AdjustmentListTest : public torvatest::DocumentListTest {
 protected:
  AdjustmentListTest() : DocumentListTest(kCredit.caption, kCredit.procedure) {}

  void SetUp() override {
    DocumentListTest::SetUp();
    if (!Ready()) return;
    for (const ListKind& kind : kKinds) {
      const char* file = kind.file.c_str();
      Printouts(
          Forms(kind.firstReport, file, {"Adjustment", "Second", "Third", "Fourth", "Fifth"}));
      std::string share = "\\\\srv\\" + kind.file;
      std::string drive = "C:\\" + kind.file;
      Printouts({{std::to_string(kind.firstReport) + "R", file, "Reprint"},
                 {std::to_string(kind.firstBatch), share.c_str(), "Batch", true},
                 {std::to_string(kind.firstBatch + 1), drive.c_str(), "Batch", true}});
    }
    Use(kCredit);
  }

  // The list of the kind under test, as the clerk; its documents numbered on from its
  // first Sys.
  void Use(const ListKind& kind) {
    kind_ = &kind;
    UseList(kind.caption, kind.procedure);
    ActAs(ledgertest::kClerk, 3);
    quarn::GLO_APDefaultJournalType() = kind.type;
  }
  // Each kind's list in turn, on the same books: a list shows only its kind. ForEachKind
  // plays the two adjustment lists, ForEveryList the purchase return list as well.
  template <class Body>
  void ForEachKind(Body body) {
    ForLists({&kCredit, &kDebit}, body);
  }
  template <class Body>
  void ForEveryList(Body body) {
    ForLists({&kCredit, &kDebit, &kReturn}, body);
  }
  template <class Body>
  void ForLists(const std::vector<const ListKind*>& lists, Body body) {
    for (const ListKind* kind : lists) {
      SCOPED_TRACE(kind->caption);
      Use(*kind);
      body(*kind);
    }
  }
  long long Sys(long long n) const { return kind_->firstSys + n; }
  std::string No(long long n) const { return kind_->type + "-" + std::to_string(n); }
  std::string Choose(long long n) const { return "    choose ?LIST \"" + No(n) + "\"\n"; }

  // A rupiah adjustment n of the kind, of the clerk's type in period 2 on the contra
  // account, taxable 100 and tax 10, waiting for the clerk's approval or, without it,
  // approved.
  // A purchase return has no contra account: its one line sends goods of a receiving
  // back.
  void Adjustment(long long n, bool waiting = true, const std::string& net = "110",
                  const std::string& tax = "10", std::vector<TestCostCentre> costCentres = {},
                  const std::string& number = "") {
    bool returned = kind_->transCode == 2;
    std::vector<ledgertest::TestLine> lines;
    if (returned) lines = {{.net = D(net.c_str()), .tax = D(tax.c_str()), .fromReceiving = true}};
    Add({.sys = Sys(n),
         .trNo = number.empty() ? No(n) : number,
         .kind = kind_->transCode,
         .net = D(net.c_str()),
         .tax = D(tax.c_str()),
         .coaid = returned ? 0 : ledgertest::account::kContra,
         .lines = std::move(lines),
         .costCentres = std::move(costCentres)});
    if (waiting) Approver(Sys(n), 1, ledgertest::kClerk);
  }
  // The contra account analysed by one cost-centre number with the departments.
  static void SplitContra(std::vector<std::string> departments = {"PUR", "OPS"}) {
    Sql("delete from DBA.GLCOACC");
    Sql("delete from DBA.GLCOACCDTL");
    Sql("insert into DBA.GLCOACCDTL (COAID, CC_No) values (9015, 1)");
    for (const std::string& department : departments)
      Sql("insert into DBA.GLCOACC (COAID, CC_No, CC_ID) values (9015, 1, '" + department + "')");
  }
  static std::string Lines(const std::string& number) {
    return Rows("select Role, COAID, Amount from DBA.GLTRDtl where JournalNo = '" + number +
                "' order by Role");
  }

  const ListKind* kind_ = nullptr;
};

TEST_P(AdjustmentListTest, EachTabListsTheAdjustmentsOfItsTypesWithTheirContraAccount) {
  if (!Ready()) return;
  ForEachKind([&](const ListKind& kind) {
    std::string system = kind.type + "SYS";
    std::string other = kind.type + "OTH";
    std::string code = std::to_string(kind.transCode);
    Sql("insert into DBA.RPTRType (TrType, Description, Numbering, TransCode, RP_, System_) "
        "values ('" +
        system + "', 'System', '1', " + code + ", 0, 1), ('" + other + "', 'Not granted', '1', " +
        code + ", 0, 0)");
    Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('" + system + "', 'CLERK')");
    Adjustment(1);
    Add({.sys = Sys(2),
         .trNo = No(2),
         .kind = kind.transCode,
         .type = system,
         .net = D("50"),
         .coaid = 9015});
    Add({.sys = Sys(3), .trNo = No(3), .kind = kind.transCode, .type = other, .net = D("50")});
    Add({.sys = Sys(4),
         .trNo = No(4),
         .kind = kind.transCode,
         .period = 3,
         .ratePeriod = 3,
         .net = D("50")});
    // A document of the other kind (gone before that kind's turn).
    Add({.sys = Sys(5), .trNo = No(5), .kind = kind.transCode == 11 ? 32 : 11, .net = D("50")});
    Expect(
        "    expect ?LIST rows 1\n"
        "    expect ?LIST row 1 \"0\" \"0\" \"0\" \"0\" \"E1\" \"S1\" \"10-02-2026\" \"" +
        No(1) +
        "\"\n"
        "    expect ?POST disabled\n    expect ?VOID enabled\n    expect ?APPROVE enabled\n"
        "    expect ?INSERT enabled\n    expect ?DELETE enabled\n"
        "    expect ?PRINT text \"Adjustment\"\n    expect ?PRINT2_ text \"Second\"\n"
        "    expect ?PRINT5_ text \"Fifth\"\n    expect ?PRINT2_ disabled\n"
        "    tab ?TAB2\n    expect ?LIST rows 1\n" +
        Choose(2) +
        "    expect ?POST disabled\n    expect ?VOID disabled\n"
        "    tab ?TAB1\n    expect ?LIST rows 1\n" +
        Choose(1) + "    expect ?VOID enabled\n    close\n");
    EXPECT_TRUE(
        Sent("select Count(*) from DBA.RPTransHdr a,DBA.RPTRType b,DBA.RPTrTypeUsers c "
             "where a.TRType=b.TRType and b.TRType=c.TRType and a.SiteID>='S1' and "
             "a.SiteID<='S1' and a.EntityID>='E1' and a.EntityID<='E1' and "
             "a.PeriodID='2' and a.\"TransCode\" = " +
             code +
             " and c.\"LoginID\" = "
             "'CLERK       ' AND b.System_=1"));
    // The form opened next finds the list's kind.
    EXPECT_EQ(quarn::GLO_TransCode(), kind.transCode);
    Sql("delete from DBA.RPTransHdr where Sys = " + std::to_string(Sys(5)));
  });
}

TEST_P(AdjustmentListTest, TheColumnsAndButtonsFollowTheSettingsAndTheRights) {
  if (!Ready()) return;
  ForEachKind([&](const ListKind& kind) {
    Adjustment(1);
    Expect(
        "    expect ?LIST width 10 0\n    expect ?LIST width 13 80\n"
        "    expect ?CHANGETRNO enabled\n    expect ?SORTLIST visible\n    close\n");
    Setting(kind.otherRef, "1");
    ActAs("PAT", 1);
    Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('" + kind.type + "', 'PAT')");
    Grant(kind.rightsKey, "PAT", 1 | 4);  // Access and Change; no Price
    // The debit list hides its sort controls with the net amount.
    std::string sort = &kind == &kDebit ? "hidden" : "visible";
    Expect(
        "    expect ?LIST width 10 70\n    expect ?LIST width 13 0\n"
        "    expect ?POST hidden\n    expect ?APPROVE hidden\n    expect ?CHANGETRNO hidden\n"
        "    expect ?VOID hidden\n    expect ?PREVIEW hidden\n    expect ?PRINT hidden\n"
        "    expect ?INSERT disabled\n    expect ?CHANGE enabled\n    expect ?DELETE disabled\n"
        "    expect ?QRBSORTPROMPT " +
        sort + "\n    expect ?SORTLIST " + sort + "\n    expect ?SORTBUTTON " + sort +
        "\n    close\n");
  });
}

TEST_P(AdjustmentListTest, ASequentialChainWaitsForTheApproverBeforeUnlessThereIsNone) {
  if (!Ready()) return;
  Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential, "
      "Partial, Minimal, ByGroup) values (30, 'AS1', 0, 0, 1, 0, 0, 0)");
  ForEveryList([&](const ListKind&) {
    for (long long n : {1, 2}) {
      Adjustment(n, false);
      Approver(Sys(n), 2, ledgertest::kClerk);
      Sql("insert into DBA.RPTrHdrApprovalKey (SiteID, Sys, App, SetDtlPK, HomeAmount) values "
          "('S1', " +
          std::to_string(Sys(n)) + ", 'RP', 30, 110)");
    }
    Approver(Sys(1), 1, "BOB");
    Expect(Choose(1) +
           "    press ?APPROVE\n"
           "    message \"Error\" \"Access denied !|Another user must approve first.\"\n" +
           Choose(2) + "    press ?APPROVE\n    close\n");
    EXPECT_EQ(Ticked(Sys(1)), "0;0");
    EXPECT_EQ(Ticked(Sys(2)), "1");
  });
}

TEST_P(AdjustmentListTest, PostWritesTheKindsJournalWithItsSplitAndUnpostRemovesIt) {
  if (!Ready()) return;
  SplitContra();
  ForEachKind([&](const ListKind& kind) {
    Adjustment(
        1, false, "110", "10",
        {{.ccNo = 1, .ccID = "PUR", .amount = D("60"), .amount1 = D("60"), .amount2 = D("0")},
         {.ccNo = 1, .ccID = "OPS", .amount = D("40"), .amount1 = D("40"), .amount2 = D("0")}});
    ASSERT_EQ(Column("Approved", Sys(1)), "1");
    Expect(Choose(1) +
           "    expect ?POST text \"Post\"\n    press ?POST\n"
           "  window \"Determine G/L Batch ID\"\n"
           "    set ?LOC:BatchDescription \"Clerks' batch\"\n    press ?OK\n" +
           list_ +
           "    expect ?POST text \"Unpost\"\n    expect ?VOID disabled\n"
           "    close\n");
    std::string sys = std::to_string(Sys(1));
    EXPECT_TRUE(Sent("NoResultCall DBA.RP_CreateGL_No('S1'," + sys + ",'CLERK       ','B1')"));
    EXPECT_EQ(Column("Posted", Sys(1)), "1");
    // A credit adjustment credits the supplier with the net amount and debits the contra
    // account and the tax; a debit adjustment the other way round.
    EXPECT_EQ(Lines(No(1)), kind.postedLines);
    // The split is the contra line's, on its side.
    EXPECT_EQ(Rows("select CC_ID, Amount from DBA.GLTRDtlCC where JournalNo = '" + No(1) +
                   "' order by CC_ID"),
              kind.transCode == 11 ? "OPS|40;PUR|60" : "OPS|-40;PUR|-60");
    Expect(Choose(1) + "    press ?POST\n    expect ?POST text \"Post\"\n    close\n");
    EXPECT_TRUE(Sent("NoResultCall DBA.RP_BatchUnPost_NO('S1'," + sys + ",'CLERK       ')"));
    EXPECT_EQ(Column("Posted", Sys(1)), "0");
    EXPECT_EQ(Rows("select count(*) from DBA.GLTRDtl where JournalNo = '" + No(1) + "'"), "0");
    EXPECT_EQ(Rows("select count(*) from DBA.GLTRDtlCC where JournalNo = '" + No(1) + "'"), "0");
  });
}

TEST_P(AdjustmentListTest, PostAndUnpostRefusalsLeaveTheRowsAsTheyWere) {
  if (!Ready()) return;
  ForEveryList([&](const ListKind& kind) {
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
        {"the journal posted in the ledger", "", true, kind.unpostCaption,
         "Error : Cannot unpost because computer generated journal in G/L has been posted."},
    };
    long long n = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      ++n;
      Sql("update DBA.PXEntity set SystemErrorAcc = 9001 where EntityID = 'E1'");
      Sql("update DBA.PXPeriod set ClosingRateID = 101 where PeriodID = 1");
      Adjustment(n, false);
      if (c.posted) {
        Run("NoResultCall DBA.RP_CreateGL_No('S1'," + std::to_string(Sys(n)) +
            ",'CLERK       ','B1')");
        Run("NoResultCall DBA.GL_PostJournal('" + No(n) + "','CLERK')");
        ASSERT_EQ(Rows("select Posted from DBA.GLTRHdr where JournalNo = '" + No(n) + "'"), "1");
      }
      if (!c.setUp.empty()) Sql(c.setUp);
      ExpectPostRefused(Sys(n), No(n), c.caption, c.refusal);
    }
    Sql("update DBA.PXEntity set SystemErrorAcc = 9001 where EntityID = 'E1'");
    Sql("update DBA.PXPeriod set ClosingRateID = 101 where PeriodID = 1");
  });
}

TEST_P(AdjustmentListTest, WithoutJournalsPostAndUnpostOnlySetTheMarkWhileTheLedgerAllows) {
  if (!Ready()) return;
  ForEveryList([&](const ListKind& kind) {
    Setting("QEV_AP_PostWithoutJurnal", "0");
    Sql("update DBA.PXPeriod set ClosingRateID = 101 where PeriodID = 1");
    Sql("update DBA.PXEntity set SystemErrorAcc = 9001 where EntityID = 'E1'");
    Adjustment(1, false);
    Adjustment(2, false);
    // Document 2's journal, made while the company kept journals, is posted in the ledger.
    Run("NoResultCall DBA.RP_CreateGL_No('S1'," + std::to_string(Sys(2)) + ",'CLERK       ','B1')");
    Run("NoResultCall DBA.GL_PostJournal('" + No(2) + "','CLERK')");
    Setting("QEV_AP_PostWithoutJurnal", "1");
    // Neither the entity's account nor the closing rate matter then.
    Sql("update DBA.PXPeriod set ClosingRateID = 0 where PeriodID = 1");
    Sql("update DBA.PXEntity set SystemErrorAcc = 7777 where EntityID = 'E1'");
    Expect(Choose(1) + "    press ?POST\n    expect ?POST text \"Unpost\"\n    close\n");
    EXPECT_EQ(Column("Posted", Sys(1)), "1");
    EXPECT_EQ(Column("Changed_by", Sys(1)), "CLERK");
    EXPECT_EQ(Rows("select count(*) from DBA.GLTRHdr where JournalNo = '" + No(1) + "'"), "0");
    Expect(Choose(1) + "    press ?POST\n    expect ?POST text \"Post\"\n    close\n");
    EXPECT_EQ(Column("Posted", Sys(1)), "0");
    // Document 2 stays posted: its journal stands posted in the ledger.
    Expect(Choose(2) + "    press ?POST\n    message " + Quoted(kind.withoutJournalRefusal) +
           " \"Error : Cannot unpost because computer generated journal in G/L has been "
           "posted.\"\n    expect ?POST text \"Unpost\"\n    close\n");
    EXPECT_EQ(Column("Posted", Sys(2)), "1");
  });
}

TEST_P(AdjustmentListTest, VoidAsksAndMarksOnlyTheVoidAndTheLogin) {
  if (!Ready()) return;
  ForEveryList([&](const ListKind&) {
    Adjustment(1);
    ExpectVoidAsks(Sys(1), Choose(1));
  });
}

TEST_P(AdjustmentListTest, ChangeNoRenamesAnOpenAdjustment) {
  if (!Ready()) return;
  ForEveryList([&](const ListKind&) {
    Adjustment(1);
    ExpectRenamed(Sys(1), No(1), No(900));
  });
}

TEST_P(AdjustmentListTest, ADeleteIsLoggedOnlyWhenItGoesThrough) {
  if (!Ready()) return;
  ForEachKind([&](const ListKind& kind) {
    Adjustment(1);
    Adjustment(2);
    std::string kept = Header(Sys(2));
    Expect(Choose(2) +
           "    press ?DELETE\n"
           "    message \"Confirm Delete\" \"Are you sure you want to delete this record?\" -> No\n"
           "    close\n");
    EXPECT_EQ(Header(Sys(2)), kept);
    EXPECT_FALSE(Sent("NoResultCall \"DBA\".PX_EditDeleteLog('RP'," +
                      std::to_string(kind.transCode) + ",'" + kind.type + "   ','" + No(2) +
                      "','CLERK')"));
    ExpectDeleteLogged(Sys(1), No(1), kind.transCode, kind.type);
  });
}

TEST_P(AdjustmentListTest, PrintsUseTheFormSetOrTheDefaultReportWithThePermission) {
  if (!Ready()) return;
  SplitContra();
  Sql("update DBA.APSupplier set FormSetID = 'FS1' where SuppID = 'SUP1'");
  quarn::GLO_APUseFormSet() = 1;
  torva::SaveAPDefaults();
  ForEachKind([&](const ListKind& kind) {
    report::ReportOutput::Shared().ClearRecords();
    Adjustment(1, false, "110", "10",
               {{.ccNo = 1, .ccID = "PUR", .amount = D("60")},
                {.ccNo = 1, .ccID = "OPS", .amount = D("40")}});
    Sql("insert into DBA." + std::string(kind.schedule) +
        " (SiteID, Sys, No_, DueDate, Amount, Remarks) values ('S1', " + std::to_string(Sys(1)) +
        ", 1, '2026-03-10', 110, 'Refund due')");
    Sql("insert into DBA.PXForm (FormSetID, EntityID, TrType, FormNo, ReportFile) values "
        "('FS1', 'E1', '" +
        kind.type + "', " + std::to_string(kind.firstForm + 1) + ", '" + kind.file + "')");
    // Preview alone says that the form set lacks the Print's form; the others print the
    // default.
    Expect(Choose(1) +
           "    press ?PREVIEW\n"
           "    message \"Information\" \"Specified Printout Form not found, using default "
           "form\"\n"
           "    press ?PRINT\n    press ?PRINT2_\n    close\n");
    ASSERT_EQ(report::ReportOutput::Shared().Records().size(), 3u);
    // The adjustment with its contra account, its instalment and its cost-centre split.
    for (const report::OutputRecord& record : report::ReportOutput::Shared().Records()) {
      std::string text = testsupport::PdfText(record.file);
      for (const std::string& shown : {No(1), std::string("Refund due"), std::string("PUR"),
                                       std::string("OPS"), std::string("60.00")})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
    }
    auto padded = [](int id, const char* suffix = "") {
      std::string text = std::to_string(id) + suffix;
      return text + std::string(32 - text.size(), ' ');
    };
    EXPECT_TRUE(Sent("Select DBA.PX_LabelReportID('" + padded(kind.firstReport, "R") + "')"));
    EXPECT_FALSE(Sent("Select DBA.PX_PermissionReportID('" + padded(kind.firstReport) + "','" +
                      No(1) + "','AP',0)"));
    EXPECT_TRUE(Sent("Select DBA.PX_PermissionReportID('" + padded(kind.firstReport) + "','" +
                     No(1) + "','AP',2)"));
    EXPECT_TRUE(Sent("Select DBA.PX_PermissionReportID('" + padded(kind.firstReport + 1) + "','" +
                     No(1) + "','AP',3)"));
  });
}

TEST_P(AdjustmentListTest, ARightClickBatchPrintsWithTheShareNameKept) {
  if (!Ready()) return;
  ForEveryList([&](const ListKind& kind) {
    Adjustment(1, false);
    ExpectBatchPrints(kind.batchTitle, No(1));
    std::string first = std::to_string(kind.firstBatch);
    EXPECT_TRUE(Sent("Select DBA.PX_CallReportID('" + first + std::string(25, ' ') + "')"));
    // A file on a share gets one more leading backslash; one on a drive goes as it is.
    EXPECT_TRUE(BatchPrinted("," + std::to_string(kind.firstForm) + ",'\\\\\\srv\\" + kind.file +
                             "','" + first));
    EXPECT_TRUE(BatchPrinted("," + std::to_string(kind.firstForm + 1) + ",'C:\\" + kind.file +
                             "','" + std::to_string(kind.firstBatch + 1)));
  });
}

// The credit list's own.

TEST_P(AdjustmentListTest, InsertAndChangeOpenTheCreditAdjustmentForm) {
  if (!Ready()) return;
  torva::SaveAPDefaults();
  Adjustment(1);
  Expect(
      "    choose ?LIST \"CN-1\"\n    press ?CHANGE\n"
      "  window \"Record Will Be Changed\"\n    press ?Cancel\n" +
      list_ + "    choose ?LIST \"CN-1\"\n    close\n");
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
      list_ + "    expect ?LIST rows 2\n    choose ?LIST \"CN-9\"\n    close\n");
  EXPECT_EQ(Rows("select NetAmt, COAID from DBA.RPTransHdr where TrNo = 'CN-9'"), "1100|9015");
}

TEST_P(AdjustmentListTest, ApproveRunsTheCreditChecksInTheirOrderThenTicksTheLoginsRow) {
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
    Adjustment(sys, true, c.net, c.tax, {}, number);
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

// The debit list's own.

// "A&llocate" for an approved debit adjustment, in an open period, that has no allocation
// made in its form; it opens the document's allocations, and the list stands as it was after them.
TEST_P(AdjustmentListTest, AllocateOffersTheAllocationsOfAnApprovedDebitNotAllocatedInItsForm) {
  if (!Ready()) return;
  Use(kDebit);
  struct Case {
    const char* name;
    bool waiting;
    int fromMovt;  // of its allocation; -1: none
    const char* state;
  } cases[] = {
      {"approved, not allocated", false, -1, "visible"},
      {"allocated in its form", false, 0, "hidden"},
      {"allocated from the supplier statement only", false, 1, "visible"},
      {"waiting for approval", true, -1, "hidden"},
  };
  long long n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++n;
    Adjustment(n, true);
    if (c.fromMovt >= 0) Allocation(No(n), static_cast<int>(n), "50", c.fromMovt);
    if (!c.waiting)
      Sql("update DBA.RPTrHdrApproval set Approved = 1 where Sys = " + std::to_string(Sys(n)));
    Expect(Choose(n) + "    expect ?ALLOCATE " + c.state + "\n    close\n");
  }
  // In a period closed for A/P nothing is allocated from the list.
  Sql("update DBA.PXPeriod set AP_Status = 1 where PeriodID = 2");
  Expect(Choose(1) + "    expect ?ALLOCATE hidden\n    close\n");
  Sql("update DBA.PXPeriod set AP_Status = 0 where PeriodID = 2");
  Expect(Choose(1) + "    press ?ALLOCATE\n  window \"Invoice to pay\"\n" +
         "    expect ?RPT:NetAmt \"110.00\"\n    expect ?List rows 0\n    press ?Close\n" + list_ +
         "    expect ?ALLOCATE visible\n    close\n");
}

// The debit list's Approve: the order of approvers, the analysis fields, the allocation as
// AP_MustAllocateAdj asks it (1 always, 0 once one stands, to the cent), the number, the
// cost centres, the couple's schedule and the amount, in that order; a refusal ticks
// nothing.
TEST_P(AdjustmentListTest, ApproveRunsTheDebitChecksInTheirOrderThenTicksTheLoginsRow) {
  if (!Ready()) return;
  Use(kDebit);
  const char* allocation = "Access denied !|Amount is not fully allocated.";
  const char* schedule = "Access denied !|Amount is not fully scheduled.";
  const char* number = "Cannot approve document with malformed transaction number (:nnn...).";
  struct Case {
    const char* name;
    bool provisional;  // a ":" number
    const char* net;
    const char* tax;
    const char* must;         // AP_MustAllocateAdj
    const char* allocated;    // "" for no allocation
    const char* couple;       // nullptr: no couple asked; "": asked without a schedule
    const char* costCentres;  // "0": a split on the default cost centre; "unsplit": a
                              // number of the contra account left without a split
    const char* refusal;
  } cases[] = {
      {"must 1, none allocated", false, "110", "10", "1", "", nullptr, "", allocation},
      {"must 1, part allocated", false, "110", "10", "1", "50", nullptr, "", allocation},
      {"must 1, all allocated", false, "110", "10", "1", "110", nullptr, "", nullptr},
      {"must 0, none allocated", false, "110", "10", "0", "", nullptr, "", nullptr},
      {"must 0, part allocated", false, "110", "10", "0", "50", nullptr, "", allocation},
      {"must 2, part allocated", false, "110", "10", "2", "50", nullptr, "", nullptr},
      {"100.004 against 100.00", false, "100.004", "0", "1", "100", nullptr, "", nullptr},
      {"100.005 against 100.00", false, "100.005", "0", "1", "100", nullptr, "", allocation},
      {"a provisional number", true, "110", "10", "2", "", nullptr, "", number},
      {"the allocation goes before the number", true, "110", "10", "1", "", nullptr, "",
       allocation},
      {"the default cost centre", false, "110", "10", "2", "", nullptr, "0",
       "Cannot approve transaction with default \"0\" cost center number"},
      {"a cost-centre number left unsplit", false, "110", "10", "2", "", nullptr, "unsplit",
       "Cost Center total must be same with taxable"},
      {"a couple without its schedule", false, "100", "0", "2", "", "", "", schedule},
      {"a couple scheduled 99.99 of 100", false, "100", "0", "2", "", "99.99", "", schedule},
      {"a couple scheduled in full", false, "100", "0", "2", "", "100", "", nullptr},
      {"taxable 0", false, "10", "10", "2", "", nullptr, "",
       "Cannot approve this transaction because net amount = 0"},
      {"the schedule goes before the amount", false, "10", "10", "2", "", "", "", schedule},
  };
  long long n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sql("delete from DBA.GLCOACCDTL");
    ++n;
    std::string sys = std::to_string(Sys(n));
    std::string trNo = c.provisional ? ":S1" + std::to_string(n) : No(n);
    Adjustment(n, true, c.net, c.tax, {}, trNo);
    Setting("AP_MustAllocateAdj", c.must);
    if (*c.allocated) Allocation(trNo, static_cast<int>(n), c.allocated);
    if (c.couple) {
      Sql("update DBA.RPTransHdr set PriceID = 'CN', CustSellTo = 'SUP2' where Sys = " + sys);
      if (*c.couple)
        Sql("insert into DBA.RPPmtSchTemp (SiteID, Sys, No_, DueDate, Amount) values ('S1', " +
            sys + ", 1, '2026-03-10', " + c.couple + ")");
    }
    if (std::string(c.costCentres) == "0")
      Sql("insert into DBA.RPTRCCDtl (SiteID, Sys, CC_No, CC_ID, Amount) values ('S1', " + sys +
          ", 1, '0', 110)");
    if (std::string(c.costCentres) == "unsplit")
      Sql("insert into DBA.GLCOACCDTL (COAID, CC_No) values (9015, 1)");
    ExpectApproval(Sys(n), trNo, c.refusal);
    // The list holds a page of rows: each case's document goes with its rows, taken back
    // from its approval first.
    Sql("update DBA.RPTrHdrApproval set Approved = 0 where Sys = " + sys);
    for (const char* table :
         {"RPPmtAllocation", "RPPmtSchTemp", "RPTRCCDtl", "RPTrHdrApproval", "RPTransHdr"}) {
      Sql(std::string("delete from DBA.") + table + " where " +
          (std::string(table) == "RPPmtAllocation" ? "TrNo = '" + trNo + "'" : "Sys = " + sys));
    }
  }
}

// A debit adjustment of taxable 100.00 split over three cost centres and allocated in its
// form is approved and posted from the list with the debit journal and the split; Unpost
// is refused while the ledger posted its journal, and while it posted the journal of its
// allocation from the supplier statement, with journals or without; unposted, its journal
// is gone.
TEST_P(AdjustmentListTest, ASplitAllocatedDebitIsApprovedPostedAndUnpostedFromTheList) {
  if (!Ready()) return;
  Use(kDebit);
  SplitContra({"D1", "D2", "D3"});
  Setting("AP_MustAllocateAdj", "1");
  Adjustment(1, true, "110", "10",
             {{.ccNo = 1, .ccID = "D1", .amount = D("33.3333"), .amount1 = D("33.3333")},
              {.ccNo = 1, .ccID = "D2", .amount = D("33.3333"), .amount1 = D("33.3333")},
              {.ccNo = 1, .ccID = "D3", .amount = D("33.3334"), .amount1 = D("33.3334")}});
  // Allocated in its form, and a part from the supplier statement with its own journal.
  Sql("insert into DBA.GLTRHdr (JournalNo, JournalType, PeriodID, EntityID, Posted) values "
      "('GJ-7', 'APJ', 2, 'E1', 0)");
  Allocation(No(1), 1, "100");
  Allocation(No(1), 2, "10", 1, "GJ-7");
  Expect(Choose(1) + "    expect ?ALLOCATE hidden\n    press ?APPROVE\n" +
         "    expect ?ALLOCATE hidden\n    expect ?POST text \"Post\"\n    press ?POST\n"
         "  window \"Determine G/L Batch ID\"\n"
         "    set ?LOC:BatchDescription \"Clerks' batch\"\n    press ?OK\n" +
         list_ + "    expect ?POST text \"Unpost\"\n    close\n");
  ASSERT_EQ(Column("Posted", Sys(1)), "1");
  EXPECT_EQ(Lines(No(1)), kDebit.postedLines);
  // The journal's split is the document's, on the contra line's side.
  EXPECT_EQ(Rows("select CC_No, CC_ID, -Amount from DBA.GLTRDtlCC where JournalNo = '" + No(1) +
                 "' order by CC_ID"),
            Rows("select CC_No, CC_ID, Amount from DBA.RPTRCCDtl where Sys = " +
                 std::to_string(Sys(1)) + " order by CC_ID"));
  const std::string own =
      "Error : Cannot unpost because computer generated journal in G/L has been posted.";
  const std::string statement =
      "Error : Cannot unpost because paid invoice computer generated journal in G/L no. "
      "GJ-7            has been posted.";
  Run("NoResultCall DBA.GL_PostJournal('" + No(1) + "','CLERK')");
  ExpectPostRefused(Sys(1), No(1), kDebit.unpostCaption, own);
  Sql("update DBA.GLTRHdr set Posted = 0 where JournalNo = '" + No(1) + "'");
  Sql("update DBA.GLTRHdr set Posted = 1 where JournalNo = 'GJ-7'");
  ExpectPostRefused(Sys(1), No(1), kDebit.unpostCaption, statement);
  Setting("QEV_AP_PostWithoutJurnal", "1");
  ExpectPostRefused(Sys(1), No(1), kDebit.unpostCaption, statement);
  Setting("QEV_AP_PostWithoutJurnal", "0");
  Sql("update DBA.GLTRHdr set Posted = 0 where JournalNo = 'GJ-7'");
  Expect(Choose(1) + "    press ?POST\n    expect ?POST text \"Post\"\n    close\n");
  EXPECT_EQ(Column("Posted", Sys(1)), "0");
  EXPECT_EQ(Rows("select count(*) from DBA.GLTRDtl where JournalNo = '" + No(1) + "'"), "0");
  EXPECT_EQ(Rows("select count(*) from DBA.GLTRDtlCC where JournalNo = '" + No(1) + "'"), "0");
}

// The return list's own.

// A return's budget answer from the database, or its failure, for the approvals below.
class BudgetAnswer {
 public:
  explicit BudgetAnswer(std::function<core::Result<server::SqlValue>()> answer) {
    const server::RoutineDefinition* found =
        server::RoutineRegistry::Find("AP_ApproveCheckBudgetRemainError");
    if (!found) {
      ADD_FAILURE() << "no budget check";
      return;
    }
    original_ = *found;
    server::RoutineDefinition replaced = original_;
    replaced.body = [answer](server::RoutineCall&) { return answer(); };
    server::RoutineRegistry::Register(replaced);
  }
  ~BudgetAnswer() {
    if (original_.body) server::RoutineRegistry::Register(original_);
  }

 private:
  server::RoutineDefinition original_;
};

// One tab lists the returns of the clerk's types, system types among them, without the
// tab's count or account columns; no return is entered from the list, by a supervisor
// either; Create Ret Inv opens the return invoicing process.
TEST_P(AdjustmentListTest, OneTabListsEveryReturnAndNoneIsEnteredFromTheList) {
  if (!Ready()) return;
  Use(kReturn);
  torva::SaveAPDefaults();
  Sql("insert into DBA.RPTRType (TrType, Description, Numbering, TransCode, RP_, System_) "
      "values ('PRSYS', 'System', '1', 2, 0, 1), ('PROTH', 'Not granted', '1', 2, 0, 0)");
  Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PRSYS', 'CLERK')");
  Adjustment(1);
  for (auto [n, type] : {std::pair{2, "PRSYS"}, std::pair{3, "PROTH"}})
    Add({.sys = Sys(n),
         .trNo = No(n),
         .kind = 2,
         .type = type,
         .net = D("50"),
         .lines = {{.net = D("50"), .fromReceiving = true}}});
  Approver(Sys(2), 1, ledgertest::kClerk);
  Add({.sys = Sys(4), .trNo = No(4), .kind = 32, .net = D("50"), .coaid = 9015});
  Expect("    expect ?LIST rows 2\n    expect ?LIST width 10 0\n    expect ?LIST width 13 80\n" +
         Choose(2) +
         "    expect ?VOID enabled\n    expect ?CHANGETRNO enabled\n"
         "    expect ?INSERT disabled\n    expect ?CREATERETINV enabled\n" +
         Choose(1) +
         "    expect ?APPROVE enabled\n    expect ?INSERT disabled\n"
         "    expect ?PRINT text \"Adjustment\"\n    press ?CREATERETINV\n"
         "  window \"Purchase Return Invoicing Process\"\n    close\n" +
         list_ + "    expect ?INSERT disabled\n    close\n");
  for (const std::string& sql : player_->Sql())
    EXPECT_FALSE(sql.starts_with("select Count(*) from DBA.RPTransHdr a,")) << sql;
  EXPECT_EQ(quarn::GLO_TransCode(), 2);
  EXPECT_EQ(quarn::GLO_RPTRType(), "PR");
}

// The return list's own rights: without Create Ret Inv its button is hidden, without
// Allocate "A&llocate" is disabled but still follows the row, without Price the net
// amount goes and the sort stays; Insert is never enabled. A closed A/P period or the
// opening-balance period takes Create Ret Inv away.
TEST_P(AdjustmentListTest, TheReturnListsRightsAndPeriodsGovernItsOwnButtons) {
  if (!Ready()) return;
  Use(kReturn);
  Adjustment(1, false);
  Adjustment(2);
  ActAs("PAT", 1);
  Sql("insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('PR', 'PAT')");
  const core::LONG every = 0xFFFFF;
  struct Case {
    const char* name;
    core::LONG mask;
    std::string expected;
  } cases[] = {
      {"every right", every,
       "    expect ?CREATERETINV visible\n    expect ?CREATERETINV enabled\n"
       "    expect ?ALLOCATE visible\n    expect ?ALLOCATE enabled\n"
       "    expect ?INSERT disabled\n    expect ?LIST width 13 80\n" +
           Choose(2) + "    expect ?ALLOCATE hidden\n"},
      {"without Create Ret Inv", every & ~(1 << 17), "    expect ?CREATERETINV hidden\n"},
      {"without Allocate", every & ~(1 << 18),
       "    expect ?ALLOCATE visible\n    expect ?ALLOCATE disabled\n" + Choose(2) +
           "    expect ?ALLOCATE hidden\n"},
      {"without Price", every & ~(1 << 15),
       "    expect ?LIST width 13 0\n    expect ?SORTLIST visible\n"
       "    expect ?SORTBUTTON visible\n"},
      {"without Reprint", every & ~(1 << 19), "    expect ?GROUPREPRINT hidden\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grant(kReturn.rightsKey, "PAT", c.mask);
    Expect(Choose(1) + c.expected + "    close\n");
  }
  Grant(kReturn.rightsKey, "PAT", every);
  Sql("update DBA.PXPeriod set AP_Status = 1 where PeriodID = 2");
  Expect(Choose(1) +
         "    expect ?CREATERETINV disabled\n    expect ?INSERT disabled\n"
         "    expect ?DELETE disabled\n    expect ?POST disabled\n    expect ?CHANGETRNO "
         "disabled\n    expect ?VOID disabled\n    expect ?APPROVE disabled\n"
         "    expect ?ALLOCATE hidden\n    expect ?PRINT enabled\n    close\n");
  Sql("update DBA.PXPeriod set AP_Status = 0, BeginningPeriod = 1 where PeriodID = 2");
  Expect(Choose(1) +
         "    expect ?CREATERETINV disabled\n    expect ?INSERT disabled\n"
         "    expect ?CHANGE disabled\n    expect ?DELETE disabled\n    close\n");
}

// The return list's Approve: the order of approvers, the analysis fields, the remaining
// budget where PR_CheckRemainingBudget is 0 (unless the return is excepted), the
// allocation as AP_MustAllocateRet asks it and the number, in that order; no cost-centre
// or amount check.
TEST_P(AdjustmentListTest, ApproveRunsTheReturnChecksInTheirOrderThenTicksTheLoginsRow) {
  if (!Ready()) return;
  Use(kReturn);
  const char* allocation = "Access denied !|Amount is not fully allocated.";
  const char* number = "Cannot approve document with malformed transaction number (:nnn...).";
  const char* overrun = "Access denied !|The budget of project P1 is exceeded.";
  BudgetAnswer budget(
      [overrun] { return core::Result<server::SqlValue>(server::SqlValue::Text(overrun)); });
  struct Case {
    const char* name;
    bool provisional;  // a ":" number
    const char* net;
    const char* must;         // AP_MustAllocateRet
    const char* allocated;    // "" for no allocation
    const char* checkBudget;  // PR_CheckRemainingBudget, "" for none
    bool excepted;            // BudgetException 1
    bool defaultCostCentre;   // a row on the default cost centre "0"
    const char* refusal;
  } cases[] = {
      {"must 0, none allocated", false, "110", "0", "", "", false, false, nullptr},
      {"must 0, part allocated", false, "110", "0", "50", "", false, false, allocation},
      {"must 1, none allocated", false, "110", "1", "", "", false, false, allocation},
      {"must 1, all allocated", false, "110", "1", "110", "", false, false, nullptr},
      {"must 2, part allocated", false, "110", "2", "50", "", false, false, nullptr},
      {"a provisional number", true, "110", "2", "", "", false, false, number},
      {"the allocation goes before the number", true, "110", "1", "", "", false, false, allocation},
      {"amounts of 0", false, "0", "1", "", "", false, false, nullptr},
      {"no cost-centre check", false, "110", "2", "", "", false, true, nullptr},
      {"the budget by default", false, "110", "2", "", "", false, false, nullptr},
      {"the budget checked at 1", false, "110", "2", "", "1", false, false, nullptr},
      {"the budget checked at 0", false, "110", "2", "", "0", false, false, overrun},
      {"the budget exception", false, "110", "2", "", "0", true, false, nullptr},
      {"the budget goes before the allocation", false, "110", "1", "", "0", false, false, overrun},
  };
  long long n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++n;
    std::string sys = std::to_string(Sys(n));
    std::string trNo = c.provisional ? ":S1" + std::to_string(n) : No(n);
    Adjustment(n, true, c.net, "0", {}, trNo);
    Setting("AP_MustAllocateRet", c.must);
    if (*c.checkBudget)
      Setting("PR_CheckRemainingBudget", c.checkBudget);
    else
      Sql("delete from DBA.PXConfig where Name = 'PR_CheckRemainingBudget'");
    if (c.excepted) Sql("update DBA.RPTransHdr set BUDGETEXCEPTION = 1 where Sys = " + sys);
    if (*c.allocated) Allocation(trNo, static_cast<int>(n), c.allocated);
    if (c.defaultCostCentre)
      Sql("insert into DBA.RPTRCCDtl (SiteID, Sys, CC_No, CC_ID, Amount) values ('S1', " + sys +
          ", 1, '0', 110)");
    ExpectApproval(Sys(n), trNo, c.refusal);
    EXPECT_EQ(Sent("Select DBA.AP_ApproveCheckBudgetRemainError('S1'," + sys + ")"),
              std::string(c.checkBudget) == "0");
    // The list holds a page of rows: each case's document goes with its rows, taken back
    // from its approval first.
    Sql("update DBA.RPTrHdrApproval set Approved = 0 where Sys = " + sys);
    for (const char* table :
         {"RPPmtAllocation", "RPTRCCDtl", "RPTrHdrApproval", "RPTransDtl", "RPTransHdr"}) {
      Sql(std::string("delete from DBA.") + table + " where " +
          (std::string(table) == "RPPmtAllocation" ? "TrNo = '" + trNo + "'" : "Sys = " + sys));
    }
  }
}

// A budget the database could not check refuses the approval after its "File Error" box:
// a return is not approved unseen.
TEST_P(AdjustmentListTest, AFailedBudgetQueryRefusesTheApproval) {
  if (!Ready()) return;
  Use(kReturn);
  BudgetAnswer budget(
      [] { return core::Result<server::SqlValue>::Failure("the budget is out of order"); });
  Setting("PR_CheckRemainingBudget", "0");
  Adjustment(1);
  Expect(Choose(1) +
         "    press ?APPROVE\n    message \"File Error\" \"the budget is out of order\"\n"
         "    expect ?APPROVE enabled\n    close\n");
  EXPECT_EQ(Ticked(Sys(1)), "0");
  EXPECT_EQ(Column("Approved", Sys(1)), "0");
}

// The order of approvers comes afresh from the approval set at every Approve: right after
// a return under a sequential set, one that no set governs is approved out of order.
TEST_P(AdjustmentListTest, EachApproveTakesTheOrderOfApproversFromTheSetAfresh) {
  if (!Ready()) return;
  Use(kReturn);
  Sql("insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential, "
      "Partial, Minimal, ByGroup) values (30, 'AS1', 0, 0, 1, 0, 0, 0)");
  for (long long n : {1, 2}) {
    Adjustment(n, false);
    Approver(Sys(n), 1, "BOB");
    Approver(Sys(n), 2, ledgertest::kClerk);
  }
  Sql("insert into DBA.RPTrHdrApprovalKey (SiteID, Sys, App, SetDtlPK, HomeAmount) values "
      "('S1', " +
      std::to_string(Sys(1)) + ", 'RP', 30, 110)");
  Expect(Choose(1) +
         "    press ?APPROVE\n"
         "    message \"Error\" \"Access denied !|Another user must approve first.\"\n" +
         Choose(2) + "    press ?APPROVE\n    close\n");
  EXPECT_EQ(Ticked(Sys(1)), "0;0");
  EXPECT_EQ(Ticked(Sys(2)), "0;1");
}

// Post waits for the inventory documents that carry the return's number: one of them
// unposted refuses it, and the row is read again; none at all lets it through. Without
// journals the inventory is not asked; a missing closing rate ends Post before it is.
TEST_P(AdjustmentListTest, PostWaitsForTheInventoryReturnUnlessThereIsNone) {
  if (!Ready()) return;
  Use(kReturn);
  const std::string inventory =
      "select 1 where exists(select * from DBA.INTransHdr a,DBA.RPTransHdr b where "
      "a.InvoiceNo=b.TRNo and b.SiteID='S1' and b.Sys=";
  auto inventoryReturn = [](const std::string& number, const std::string& invoiceNo, int posted) {
    Sql("insert into DBA.INTransHdr (SiteID, Sys, TrNo, Transcode, InvoiceNo, Posted) values "
        "('S1', " +
        std::to_string(100 + std::stoi(number)) + ", 'RT-" + number + "', 2, '" + invoiceNo +
        "', " + std::to_string(posted) + ")");
  };
  Adjustment(1, false);
  inventoryReturn("1", No(1), 1);
  inventoryReturn("2", No(1), 0);
  Adjustment(2, false);
  Setting("QEV_AP_PostWithoutJurnal", "0");
  ExpectPostRefused(Sys(1), No(1), "Warning", "IN Purchase Return must be posted first");
  EXPECT_TRUE(Sent(inventory + std::to_string(Sys(1)) + " and a.Posted=0)"));
  // A missing closing rate is told first, and the inventory is not asked.
  Sql("update DBA.PXPeriod set ClosingRateID = 0 where PeriodID = 1");
  ExpectPostRefused(Sys(1), No(1), "Warning", "There is no closing rate in previous period.");
  EXPECT_FALSE(Sent(inventory + std::to_string(Sys(1)) + " and a.Posted=0)"));
  Sql("update DBA.PXPeriod set ClosingRateID = 101 where PeriodID = 1");
  // Without journals only the mark is set, whatever the inventory.
  Setting("QEV_AP_PostWithoutJurnal", "1");
  Expect(Choose(1) + "    press ?POST\n    expect ?POST text \"Unpost\"\n    close\n");
  EXPECT_EQ(Column("Posted", Sys(1)), "1");
  EXPECT_FALSE(Sent(inventory + std::to_string(Sys(1)) + " and a.Posted=0)"));
  Setting("QEV_AP_PostWithoutJurnal", "0");
  // Return 2 has no inventory document.
  Expect(Choose(2) +
         "    press ?POST\n  window \"Determine G/L Batch ID\"\n"
         "    set ?LOC:BatchDescription \"Clerks' batch\"\n    press ?OK\n" +
         list_ + "    expect ?POST text \"Unpost\"\n    close\n");
  EXPECT_EQ(Column("Posted", Sys(2)), "1");
  EXPECT_EQ(Lines(No(2)), kReturn.postedLines);
}

// A return of goods of a posted invoice, allocated to the invoice's instalment through
// the allocation routine: approved from the list; Post refused until the inventory
// return is posted, then its journal credits the return's temporary account and the tax
// and debits the supplier, balanced in both home currencies, and the instalment's
// outstanding falls by the allocation; Unpost takes all of it back.
TEST_P(AdjustmentListTest, AReturnAgainstAPostedInvoiceIsApprovedPostedAndUnposted) {
  if (!Ready()) return;
  Use(kReturn);
  Setting("AP_MustAllocateRet", "1");
  Post(100);
  ASSERT_EQ(Rows("select Posted from DBA.RPTransHdr where Sys = 100"), "1");
  auto outstanding = [] {
    return Rows(
        "select Discrepancy_ from DBA.VAP_OUTSTANDINGBYSCHEDULE where Sys = 100 and "
        "No_ = 1");
  };
  ASSERT_EQ(outstanding(), "1000");
  // Its number is provisional while it is allocated, as the return form draws it later.
  Adjustment(1, true, "110", "10", {}, ":" + No(1));
  Run("NoResultCall DBA.RP_QuickAllocation(0,0,':" + No(1) +
      "','S1',100,1,'2026-02-12','2026-02-12',110)");
  Sql("update DBA.RPTransHdr set TrNo = '" + No(1) + "' where Sys = " + std::to_string(Sys(1)));
  Sql("update DBA.RPPmtAllocation set TrNo = '" + No(1) + "' where TrNo = ':" + No(1) + "'");
  Sql("insert into DBA.INTransHdr (SiteID, Sys, TrNo, Transcode, InvoiceNo, Posted) values "
      "('S1', 501, 'RT-1', 2, '" +
      No(1) + "', 0)");
  Expect(Choose(1) + "    press ?APPROVE\n    expect ?POST text \"Post\"\n    close\n");
  ASSERT_EQ(Column("Approved", Sys(1)), "1");
  ExpectPostRefused(Sys(1), No(1), "Warning", "IN Purchase Return must be posted first");
  EXPECT_EQ(outstanding(), "1000");
  Sql("update DBA.INTransHdr set Posted = 1 where TrNo = 'RT-1'");
  Expect(Choose(1) +
         "    press ?POST\n  window \"Determine G/L Batch ID\"\n"
         "    set ?LOC:BatchDescription \"Clerks' batch\"\n    press ?OK\n" +
         list_ + "    expect ?POST text \"Unpost\"\n    close\n");
  ASSERT_EQ(Column("Posted", Sys(1)), "1");
  EXPECT_EQ(Lines(No(1)), kReturn.postedLines);
  EXPECT_EQ(
      Rows("select sum(Amount1), sum(Amount2) from DBA.GLTRDtl where JournalNo = '" + No(1) + "'"),
      "0|0");
  EXPECT_EQ(
      Rows("select count(*) from DBA.GLTRDtl where JournalNo = '" + No(1) + "' and Amount2 <> 0"),
      "3");
  EXPECT_EQ(outstanding(), "890");
  Expect(Choose(1) + "    press ?POST\n    expect ?POST text \"Post\"\n    close\n");
  EXPECT_EQ(Column("Posted", Sys(1)), "0");
  EXPECT_EQ(Rows("select count(*) from DBA.GLTRDtl where JournalNo = '" + No(1) + "'"), "0");
  EXPECT_EQ(outstanding(), "1000");
}

TORVA_FOR_EACH_ENGINE(AdjustmentListTest);

}  // namespace
