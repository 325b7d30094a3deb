// The outstanding list, its history and the paid-with list played through the scripted
// driver on each engine over the inquiries' worked book: the open instalment of the dollar
// invoice with the totals of each basis agreeing with the statement, the history netting
// to what is open, Source opening the document's form read-only, the payments that paid
// the invoice; and the totals' filters as a table.

#include <array>
#include <string>

#include "InquiryBookTest.h"
#include "demo/DemoWriters.h"
#include "platform/quarn/records/RP.h"
#include "platform/report/ReportOutput.h"
#include "tests/support/PdfText.h"
#include "torva/frame/ModuleExports.h"
#include "torva/inquiry/OutstandingTotals.h"

namespace {

using inquirytest::D;
using inquirytest::Strings;

class OutstandingListTest : public inquirytest::InquiryBookTest {
 protected:
  // The text of the last print, when the PDF can be read here; "" otherwise.
  static std::string LastPrintedText() {
    auto printed = report::ReportOutput::Shared().LastRecord();
    EXPECT_TRUE(printed);
    if (!printed || !testsupport::HasPdfToText()) return "";
    return testsupport::PdfText(printed->file);
  }
  static void ExpectPrinted(const std::string& text, const std::vector<std::string>& shown) {
    if (text.empty()) return;
    for (const std::string& s : shown)
      EXPECT_NE(text.find(s), std::string::npos) << s << " in\n" << text;
  }
  static std::string Header(long long sys) {
    return Rows(
        "select TrNo, NetAmt, Void_, Posted from DBA.RPTransHdr where SiteID = 'S1' and "
        "Sys = " +
        std::to_string(sys));
  }
};

TEST_P(OutstandingListTest, TheWorkedBooksOpenInstalmentAgreesWithTheStatement) {
  WorkedBook();
  ASSERT_TRUE(demo::WriteInquiryPrints());
  LoadSupplier("SUP2");
  quarn::GLO_CurrentPeriod() = 3;
  std::string before = Header(1) + "|" + Header(2);
  report::ReportOutput::Shared().ClearRecords();
  EXPECT_EQ(Play(R"script(
window "Outstanding Invoices & Payments"
  expect ?TAB1 text "USD"
  expect ?LIST rows 1
  expect ?LIST row 1 "10-02-2026" "PI-1" "" "1"
  expect ?LIST width 6 80
  expect ?LIST width 7 0
  expect ?INVOICE_ "500.00"
  expect ?PAYMENT_ "0.00"
  expect ?TOTAL_ "500.00"
  tab ?TAB2
  expect ?LIST width 6 0
  expect ?LIST width 7 80
  expect ?LIST width 10 80
  expect ?INVOICE_ "7,500,000.00"
  expect ?PAYMENT_ "0.00"
  expect ?TOTAL_ "7,500,000.00"
  press ?PRINT
  tab ?TAB3
  expect ?TOTAL_ "500.00"
  press ?HISTORY
window "AP Outstanding History"
  expect ?VAP6:TRNO "PI-1"
  expect ?CURRENCY "USD"
  expect ?LOC:SUPPIDNAME "SUP2 (Supplier two)"
  expect ?LIST rows 2
  expect ?TOTALDB "1,000.00"
  expect ?TOTALCR "500.00"
  expect ?ENDING "500.00"
  choose ?LIST "PY-1"
  press ?SOURCE
window "torva$torva046"
  expect ?OK disabled
  close
window "AP Outstanding History"
  choose ?LIST "PI-1"
  press ?SOURCE
window "torva$torva081"
  close
window "AP Outstanding History"
  close
window "Outstanding Invoices & Payments"
  close
)script",
                 &torva::TAP_OUTSTANDING),
            Strings{});
  EXPECT_EQ(Header(1) + "|" + Header(2), before);
  ExpectPrinted(LastPrintedText(), {"Supplier two", "Up to period 3", "PI-1", "7,500,000.00"});
}

TEST_P(OutstandingListTest, APeriodBeforeTheInvoiceListsNothingAndHistoryStaysOff) {
  WorkedBook();
  LoadSupplier("SUP2");
  quarn::GLO_CurrentPeriod() = 1;
  EXPECT_EQ(Play(R"script(
window "Outstanding Invoices & Payments"
  expect ?LIST rows 0
  expect ?HISTORY disabled
  expect ?INVOICE_ "0.00"
  expect ?PAYMENT_ "0.00"
  expect ?TOTAL_ "0.00"
  close
)script",
                 &torva::TAP_OUTSTANDING),
            Strings{});
}

// A player that moves the payment's header away once the window has read its list, as
// another user's work may while the window is open.
class HeaderRemovingPlayer : public testsupport::ScriptPlayer {
 public:
  using ScriptPlayer::ScriptPlayer;
  runtime::UserAction NextAction(runtime::Window& window) override {
    if (!removed_) {
      removed_ = true;
      server::Status s = server::PassThrough::Execute(
          "update DBA.RPTransHdr set SiteID = 'GONE' where SiteID = 'S1' and Sys = 2");
      EXPECT_TRUE(s) << s.Message();
    }
    return ScriptPlayer::NextAction(window);
  }

 private:
  bool removed_ = false;
};

TEST_P(OutstandingListTest, SourceOnAMovementWhoseHeaderIsGoneSaysSoAndOpensNothing) {
  WorkedBook();
  LoadSupplier("SUP2");
  LoadLine(1, 1, "PI-1");
  HeaderRemovingPlayer player(R"script(
window "AP Outstanding History"
  expect ?LIST rows 2
  choose ?LIST "PY-1"
  press ?SOURCE
  message "Warning" "Document PY-1 not found."
  close
)script");
  EXPECT_EQ(player.Play(&torva::TAP_OUTSTANDINGHISTORY), Strings{});
}

TEST_P(OutstandingListTest, ThePaidWithListShowsThePaymentsOfTheStatementsInvoice) {
  WorkedBook();
  ASSERT_TRUE(demo::WriteInquiryPrints());
  LoadSupplier("SUP2");
  quarn::GLO_CurrentPeriod() = 2;
  report::ReportOutput::Shared().ClearRecords();
  EXPECT_EQ(Play(R"script(
window "Supplier Statement"
  choose ?LIST "PI-1"
  expect ?BUTTON7 enabled
  expect ?BUTTON6 disabled
  press ?BUTTON7
window "Browse Paid With  Records..."
  expect ?VAP5:TRNO "PI-1"
  expect ?LIST rows 1
  expect ?LIST row 1 "PY-1" "" "" "10/03/2026" "500.00"
  press ?BUTTON6
  close
window "Supplier Statement"
  set ?LOC:PERIODSTR "2026-3"
  choose ?LIST "PY-1"
  expect ?BUTTON7 disabled
  expect ?BUTTON6 enabled
  press ?BUTTON6
window "Invoice to pay"
  close
window "Supplier Statement"
  close
)script"),
            Strings{});
  ExpectPrinted(LastPrintedText(), {"Supplier SUP2", "Period 2", "PI-1", "PY-1", "500.00"});
}

TORVA_FOR_EACH_ENGINE(OutstandingListTest);

// The invoice of the worked book is also settled in part by a return and a debit
// adjustment, and a credit adjustment without instalments stands open on its own.
class OutstandingSourceTest : public OutstandingListTest {
 protected:
  void SetUp() override {
    OutstandingListTest::SetUp();
    if (!Ready()) return;
    WorkedBook();
    struct Payer {
      long long sys;
      const char* trNo;
      int kind;
      const char* amount;
    };
    for (const Payer& p : {Payer{3, "PR-3", 2, "100"}, Payer{4, "DN-4", 32, "50"}}) {
      ledgertest::TestDocument payer{.sys = p.sys,
                                     .trNo = std::string(":") + p.trNo,
                                     .kind = p.kind,
                                     .supplier = "SUP2",
                                     .period = 3,
                                     .ratePeriod = 3,
                                     .currency = "USD",
                                     .net = D(p.amount)};
      if (p.kind == 2) payer.lines = {{"ITEM1", D(p.amount)}};
      if (p.kind == 32) payer.coaid = ledgertest::account::kContra;
      Add(payer);
      Run(std::string("NoResultCall DBA.RP_QuickAllocation(0,0,':") + p.trNo +
          "','S1',1,1,'2026-03-12','2026-03-12'," + p.amount + ")");
      Sql(std::string("update DBA.RPTransHdr set TrNo = '") + p.trNo +
          "' where SiteID = 'S1' and Sys = " + std::to_string(p.sys));
      Post(p.sys);
    }
    Add({.sys = 5,
         .trNo = "CN-5",
         .kind = 11,
         .supplier = "SUP2",
         .period = 3,
         .ratePeriod = 3,
         .currency = "USD",
         .net = D("70"),
         .coaid = ledgertest::account::kContra});
    Post(5);
    LoadSupplier("SUP2");
    quarn::GLO_CurrentPeriod() = 3;
  }
};

// Source on a return or a debit adjustment (in the invoice's history) or a credit
// adjustment (a line of its own) opens the document's form read-only, and its row stays
// as it was.
TEST_P(OutstandingSourceTest, SourceOpensTheDocumentFormsReadOnly) {
  struct Case {
    long long lineSys;
    int lineNo;
    const char* lineTrNo;
    const char* rows;
    const char* ending;
    long long sys;
    const char* trNo;
    const char* form;
  } const cases[] = {
      {1, 1, "PI-1", "4", "350.00", 3, "PR-3", "torva$torva057"},
      {1, 1, "PI-1", "4", "350.00", 4, "DN-4", "torva$torva059"},
      {5, 0, "CN-5", "1", "70.00", 5, "CN-5", "torva$torva055"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trNo);
    LoadLine(c.lineSys, c.lineNo, c.lineTrNo);
    std::string before = Header(c.sys);
    EXPECT_EQ(
        Play(std::string("window \"AP Outstanding History\"\n  expect ?LIST rows ") + c.rows +
                 "\n  expect ?ENDING \"" + c.ending + "\"\n  choose ?LIST \"" + c.trNo +
                 "\"\n  press ?SOURCE\nwindow \"" + c.form + "\"\n  expect ?RPT:TrNo \"" + c.trNo +
                 "\"\n  expect ?OK disabled\n  press ?Cancel\n"
                 "window \"AP Outstanding History\"\n  close\n",
             &torva::TAP_OUTSTANDINGHISTORY),
        Strings{});
    EXPECT_EQ(Header(c.sys), before);
  }
}

TORVA_FOR_EACH_ENGINE(OutstandingSourceTest);

// Rupiah documents of the rupiah supplier, with a dollar worth two rupiah so that a
// rupiah amount too small to show at two places is twice as large in dollars: an invoice
// of 1,000.002 paid 1,000 (0.002 open, 0.004 in dollars), a credit adjustment of 30
// without instalments, a return of 20 not allocated, all in period 2, and a debit
// adjustment of 10 in period 4.
class OutstandingFilterTest : public OutstandingListTest {
 protected:
  void SetUp() override {
    OutstandingListTest::SetUp();
    if (!Ready()) return;
    Rate(2, "0.5");
    Rate(4, "0.5");
    Add({.sys = 11,
         .trNo = "PI-11",
         .kind = 1,
         .net = D("1000.002"),
         .lines = {{"ITEM1", D("1000.002")}}});
    Sql("insert into DBA.RPPmtSch (SiteID, Sys, No_, DueDate, Amount) values ('S1', 11, 1, "
        "'2026-03-31', 1000.002)");
    Post(11);
    Add({.sys = 12, .trNo = ":PY-12", .kind = 12, .net = D("1000")});
    Run("NoResultCall DBA.RP_QuickAllocation(0,0,':PY-12','S1',11,1,'2026-02-20','2026-02-20',"
        "1000)");
    Sql("update DBA.RPTransHdr set TrNo = 'PY-12' where SiteID = 'S1' and Sys = 12");
    Post(12);
    Add({.sys = 13,
         .trNo = "CN-13",
         .kind = 11,
         .net = D("30"),
         .coaid = ledgertest::account::kContra});
    Post(13);
    Add({.sys = 14, .trNo = "PR-14", .kind = 2, .net = D("20"), .lines = {{"ITEM1", D("20")}}});
    Post(14);
    Add({.sys = 15,
         .trNo = "DN-15",
         .kind = 32,
         .period = 4,
         .ratePeriod = 4,
         .net = D("10"),
         .coaid = ledgertest::account::kContra});
    Post(15);
    LoadSupplier("SUP1");
  }
};

// The list's rule and the three totals of each basis, by picture setting and period.
TEST_P(OutstandingFilterTest, TheListAndItsTotalsByPictureTabAndPeriod) {
  struct Case {
    core::SHORT picture;
    int period;
    const char* tab;
    Strings listed;
    const char *invoice, *payment, *total;
  };
  const Case cases[] = {
      // Four places: a line open in any basis is listed, the invoice's 0.002 included.
      {4, 2, "?TAB1", {"PI-11", "CN-13", "PR-14"}, "30.0020", "-20.0000", "10.0020"},
      {4, 2, "?TAB2", {"PI-11", "CN-13", "PR-14"}, "30.0020", "-20.0000", "10.0020"},
      // Tab 3's total outstanding leaves out the invoice, whose amounts are all 0.00 at
      // two places; its other two totals count it (0.004) at four.
      {4, 2, "?TAB3", {"PI-11", "CN-13", "PR-14"}, "60.0040", "-40.0000", "20.0000"},
      // Two places: a line is listed only when it shows in all three bases; the totals
      // still count the 0.002.
      {2, 2, "?TAB1", {"CN-13", "PR-14"}, "30.00", "-20.00", "10.00"},
      {2, 2, "?TAB3", {"CN-13", "PR-14"}, "60.00", "-40.00", "20.00"},
      // A later period takes the documents of every period up to it.
      {4, 4, "?TAB1", {"PI-11", "CN-13", "PR-14", "DN-15"}, "30.0020", "-30.0000", "0.0020"},
      {2, 4, "?TAB1", {"CN-13", "PR-14", "DN-15"}, "30.00", "-30.00", "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.picture) + " " + std::to_string(c.period) + " " + c.tab);
    quarn::GLO_APPicturePrice() = c.picture;
    quarn::GLO_CurrentPeriod() = c.period;
    std::string script = "window \"Outstanding Invoices & Payments\"\n  tab " + std::string(c.tab) +
                         "\n  expect ?LIST rows " + std::to_string(c.listed.size()) + "\n";
    for (const std::string& trNo : c.listed) script += "  choose ?LIST \"" + trNo + "\"\n";
    script += std::string("  expect ?INVOICE_ \"") + c.invoice + "\"\n  expect ?PAYMENT_ \"" +
              c.payment + "\"\n  expect ?TOTAL_ \"" + c.total + "\"\n  close\n";
    EXPECT_EQ(Play(script, &torva::TAP_OUTSTANDING), Strings{});
  }
}

TORVA_FOR_EACH_ENGINE(OutstandingFilterTest);

TEST(OutstandingTotals, EachBasisSumsItsOwnColumnsOverTheOpenMovements) {
  torva::OutstandingScope scope{.supplier = "O'B  ", .period = 4, .entity = "E1"};
  const std::string from =
      " from DBA.vAPMov where SuppID = 'O''B' and PeriodID <= 4 and EntityID = 'E1' and ";
  auto open = [](int places) {
    std::string p = std::to_string(places);
    return "(round(Discrepancy_," + p + ") <> 0 or round(Discrepancy1_," + p +
           ") <> 0 or round(Discrepancy2_," + p + ") <> 0)";
  };
  struct Case {
    int tab;
    std::string suffix;
    int totalPlaces;
  };
  for (const Case& c : {Case{1, "", 4}, Case{2, "1", 4}, Case{3, "2", 2}}) {
    SCOPED_TRACE(c.tab);
    std::array<std::string, 3> queries = torva::OutstandingTotalQueries(scope, c.tab);
    EXPECT_EQ(queries[0], "select sum(Amt_Paid" + c.suffix + ") - sum(Debet" + c.suffix + ")" +
                              from + open(4) + " and Transcode in (12, 32, 2)");
    EXPECT_EQ(queries[1], "select sum(Kredit" + c.suffix + ") - sum(Amt_Paid" + c.suffix + ")" +
                              from + open(4) + " and Transcode in (1, 11)");
    EXPECT_EQ(queries[2], "select sum(Discrepancy" + c.suffix + "_)" + from + open(c.totalPlaces));
  }
}

}  // namespace
