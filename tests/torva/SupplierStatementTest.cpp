// The supplier statement played through the scripted driver on each engine over a worked
// book (home currency IDR, second currency USD): a dollar invoice of 1,000 at 15,000 in
// period 2 with a closing rate of 15,200 and the unrealised run, then 500 of it paid at
// 15,500 in period 3 with a closing rate of 15,300. Each tab's figures, each period's
// ending carried into the next, the buttons by the listed movement's kind, the hide-zero
// setting, the closing-rate warning, the period without a row, the rights, the paid-with
// list and the print.

#include "InquiryBookTest.h"
#include "demo/DemoWriters.h"
#include "platform/report/ReportOutput.h"
#include "tests/support/PdfText.h"

namespace {

using inquirytest::D;
using inquirytest::Strings;

class SupplierStatementTest : public inquirytest::InquiryBookTest {};

TEST_P(SupplierStatementTest, TheWorkedBookShowsEveryTabsFiguresAndCarriesEachEnding) {
  WorkedBook();
  LoadSupplier("SUP2");
  quarn::GLO_CurrentPeriod() = 3;
  EXPECT_EQ(Play(R"script(
window "Supplier Statement"
  expect ?APS4:SUPPID "SUP2"
  expect ?TAB1 text "USD"
  expect ?TAB2 text "IDR"
  expect ?TAB3 text "USD"
  expect ?TAB3 visible
  expect ?WARNING hidden
  expect ?LOC:CURRENCTXRPERIOD "103"
  expect ?CURRENCY "USD"
  expect ?BEGIN_ "1,000.00"
  expect ?TOTALDB "500.00"
  expect ?TOTALCR "0.00"
  expect ?ENDING "500.00"
  expect ?LIST rows 1
  expect ?LIST row 1 "10-03-2026" "PY-1"
  expect ?LIST width 6 80
  expect ?LIST width 13 0
  tab ?TAB2
  expect ?CURRENCY "IDR"
  expect ?LIST width 6 0
  expect ?LIST width 13 80
  expect ?LIST width 29 80
  expect ?BEGIN_ "15,200,000.00"
  expect ?TOTALDB "7,750,000.00"
  expect ?TOTALCR "0.00"
  expect ?TOTALDB_FXGL "0.00"
  expect ?TOTALCR_FXGL "250,000.00"
  expect ?TOTALUFX_REVDB "100,000.00"
  expect ?TOTALUFX_REVCR "0.00"
  expect ?UNREALIZED_DB "0.00"
  expect ?UNREALIZED_CR "50,000.00"
  expect ?ENDING "7,650,000.00"
  tab ?TAB3
  expect ?CURRENCY "USD"
  expect ?BEGIN_ "1,000.00"
  expect ?TOTALDB "500.00"
  expect ?ENDING "500.00"
  set ?LOC:PERIODSTR "2026-2"
  expect ?SHEET1 tab "USD"
  expect ?BEGIN_ "0.00"
  expect ?TOTALCR "1,000.00"
  expect ?ENDING "1,000.00"
  expect ?LIST row 1 "10-02-2026" "PI-1"
  tab ?TAB2
  expect ?TOTALCR "15,000,000.00"
  expect ?UNREALIZED_CR "200,000.00"
  expect ?ENDING "15,200,000.00"
  tab ?TAB1
  expect ?ENDING "1,000.00"
  close
)script"),
            Strings{});
  EXPECT_TRUE(player_->Sent("select DBA.AP_CalcUnrealized('2026-03-31','E1','SUP2','IDR')"));
  EXPECT_TRUE(player_->Sent("select DBA.APBeginning(3,'E1',1,'SUP2')"));
}

TEST_P(SupplierStatementTest, HideZeroTwoListsNothingAndLeavesBothButtonsOff) {
  WorkedBook();
  Sql("insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values ('AP_HideValue', 'G', "
      "'G', '2')");
  LoadSupplier("SUP2");
  EXPECT_EQ(Play(R"script(
window "Supplier Statement"
  expect ?LIST rows 0
  expect ?BUTTON6 disabled
  expect ?BUTTON7 disabled
  expect ?TOTALCR "1,000.00"
  expect ?ENDING "1,000.00"
  close
)script"),
            Strings{});
  EXPECT_TRUE(player_->Sent(
      "select count(*) from DBA.vAPMov where SuppID = 'SUP2' and PeriodID = 2 and EntityID = "
      "'E1'"));
}

TEST_P(SupplierStatementTest, APeriodWithoutItsRowWarnsAndAsksNoUnrealisedAmount) {
  WorkedBook();
  LoadSupplier("SUP2");
  quarn::GLO_CurrentPeriod() = 9;
  EXPECT_EQ(Play(R"script(
window "Supplier Statement"
  expect ?WARNING visible
  expect ?PROMPT1 hidden
  expect ?LOC:CURRENCTXRPERIOD hidden
  expect ?BEGIN_ "500.00"
  tab ?TAB2
  expect ?BEGIN_ "7,600,000.00"
  expect ?UNREALIZED_DB "0.00"
  expect ?UNREALIZED_CR "0.00"
  expect ?ENDING "7,600,000.00"
  close
)script"),
            Strings{});
  for (const std::string& sql : player_->Sql())
    EXPECT_EQ(sql.find("AP_CalcUnrealized"), std::string::npos) << sql;
}

TEST_P(SupplierStatementTest, TheRightsHideTheButtonsTheyGovern) {
  WorkedBook();
  LoadSupplier("SUP2");
  struct Case {
    core::LONG mask;
    bool print, invoicesToPay, paidWith;
  };
  for (const Case& c : {Case{1, false, false, false}, Case{1 | 2, true, false, false},
                        Case{1 | 4, false, true, false}, Case{1 | 8, false, false, true}}) {
    SCOPED_TRACE(c.mask);
    AddLogin("VIEWER", 1);
    Grant("TSuppStatement", "VIEWER", c.mask);
    ActAs("VIEWER");
    auto state = [](bool shown) { return shown ? "visible" : "hidden"; };
    EXPECT_EQ(Play(std::string("window \"Supplier Statement\"\n  expect ?BUTTON8 ") +
                   state(c.print) + "\n  expect ?BUTTON6 " + state(c.invoicesToPay) +
                   "\n  expect ?BUTTON7 " + state(c.paidWith) + "\n  close\n"),
              Strings{});
  }
  Grant("TSuppStatement", "VIEWER", 0);
  EXPECT_EQ(
      Play(R"(message "Access Restricted" "Access denied !|You have no access to this window.")"),
      Strings{});
  EXPECT_EQ(runtime::GlobalResponse(), 2);
}

// The print names the supplier, the period, the entity and the basis, lists the movements
// and shows the figures of the tab in front; a period without movements still names the
// supplier.
TEST_P(SupplierStatementTest, ThePrintShowsTheStatementOfTheTabShown) {
  WorkedBook();
  ASSERT_TRUE(demo::WriteInquiryPrints());
  LoadSupplier("SUP2");
  quarn::GLO_CurrentPeriod() = 3;
  struct Case {
    std::string script;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"  tab ?TAB2\n",
       {"Supplier two", "SUP2", "Period 3", "Entity E1", "Home currency", "PY-1", "15,200,000.00",
        "7,750,000.00", "250,000.00", "100,000.00", "50,000.00", "7,650,000.00"}},
      {"  set ?LOC:PERIODSTR \"2026-4\"\n", {"Supplier two", "SUP2", "Period 4", "500.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    report::ReportOutput::Shared().ClearRecords();
    EXPECT_EQ(Play("window \"Supplier Statement\"\n" + c.script + "  press ?BUTTON8\n  close\n"),
              Strings{});
    EXPECT_TRUE(player_->Sent("Select DBA.PX_CallReportID('1010030" + std::string(25, ' ') + "')"));
    auto printed = report::ReportOutput::Shared().LastRecord();
    ASSERT_TRUE(printed);
    if (!testsupport::HasPdfToText()) continue;
    std::string text = testsupport::PdfText(printed->file);
    for (const std::string& shown : c.shown)
      EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
  }
}

TORVA_FOR_EACH_ENGINE(SupplierStatementTest);

}  // namespace
