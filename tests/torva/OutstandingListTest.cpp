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
#include "torva/inquiry/OutstandingTotals.h"

namespace {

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
  records::ClearRecord(quarn::vAP6());
  quarn::vAP6().SiteID = "S1";
  quarn::vAP6().Sys = 1;
  quarn::vAP6().No_ = 1;
  quarn::vAP6().TrNo = "PI-1";
  quarn::vAP6().EntityID = "E1";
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
