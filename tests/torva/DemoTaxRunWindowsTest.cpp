// The tax runs and the exception log on the demo company's books, played through the
// scripted driver on each engine, as the administrator at JKT for SMJ in the first month
// with posted dollar invoices: the tax adjustment run lists the posted dollar invoices whose tax rate differs and creates
// their adjustments; the reprocess then lists them again; the write-off opens on its
// stored settings and finds the month's rounding rests; the batch tax-invoice numbering
// finds the month's invoices of a dollar supplier; the exception log lists the day's AP
// entries and prints them.

#include <string>

#include "platform/quarn/Globals.h"
#include "tests/support/PassThroughRows.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/posting/TaxWindows.h"

namespace {

using testsupport::PassThroughRows;

class DemoTaxRunWindowsTest : public torvatest::DemoBooksTest {
 protected:
  void SetUp() override {
    DemoBooksTest::SetUp();
    if (!Ready()) return;
    std::string month = PassThroughRows(
        "select min(PeriodID) from DBA.RPTransHdr where SiteID = 'JKT' and EntityID = 'SMJ' and "
        "TransCode = 1 and Posted = 1 and Void_ = 0 and CurrencyID = 'USD'");
    ASSERT_FALSE(month.empty());
    quarn::GLO_CurrentPeriod() = std::stoi(month);
    period_ = month;
  }
  std::string period_;
};

TEST_P(DemoTaxRunWindowsTest, TheTaxAdjustmentRunAndItsReprocessOpenOnTheMonthsDollarInvoices) {
  if (!Ready()) return;
  const std::string offered = PassThroughRows(
      "select count(*) from DBA.RPTransHdr where SiteID = 'JKT' and EntityID = 'SMJ' and "
      "PeriodID = " + period_ + " and TransCode = 1 and Posted = 1 and Void_ = 0 and "
      "CurrencyID = 'USD'");
  ASSERT_NE(offered, "0");
  const std::string paid = PassThroughRows(
      "select count(*) from DBA.RPTransHdr H where SiteID = 'JKT' and EntityID = 'SMJ' and "
      "PeriodID = " + period_ + " and TransCode = 1 and Posted = 1 and Void_ = 0 and "
      "CurrencyID = 'USD' and "
      "exists (select 1 from DBA.RPPmtAllocation A where A.SchSiteID = H.SiteID and A.SchSys = "
      "H.Sys)");
  const std::string adjusted = std::to_string(std::stoi(offered) - std::stoi(paid));
  Play(&torva::PRE_CREATEAPTAXADJ,
       "  window \"Process Create AP Purchase Tax Adjustment\"\n    press ?OKBUTTON\n"
       "  window \"Purchase Invoice Tax Adjustment To Process\"\n    expect ?List rows " +
           offered +
           "\n    press ?SELECTALL\n    press ?CREATEADJ\n"
           "  window \"Create AP Invoice Tax Adjusment\"\n    set ?DBTYPE \"DN1\"\n"
           "    set ?CRTYPE \"CN1\"\n    press ?OKBUTTON\n"
           "    message \"Information\" \"" + adjusted +
           " invoices successfully processed,|" + paid + " failed because they have been paid\"\n");
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.RPTransHdr where Remarks = '*TaxAdj*'"),
            adjusted);
  Play(&torva::PRE_RECREATEAPTAXADJ,
       "  window \"Reprocess Create AP Purchase Tax Adjustment\"\n    press ?OKBUTTON\n"
       "  window \"Purchase Invoice Tax Adjustment To Reprocess\"\n    expect ?List rows " +
           adjusted + "\n    press ?EXIT\n");
}

TEST_P(DemoTaxRunWindowsTest, TheWriteOffOpensOnItsSettingsAndTheBatchNumberingOnInvoices) {
  if (!Ready()) return;
  Play(&torva::AP_FIXDISCREPANCY,
       "  window \"Write Off AP Rounding\"\n    expect ?DBTYPEDESC \"Debit note\"\n"
       "    expect ?CODE_ \"6-1200\"\n    press ?Cancel\n");
  Play(&torva::APSETFIXDISCREPANCY,
       "  window \"Set Write Off AP Rounding\"\n    expect ?LIMITAMT \"5,000.0000\"\n"
       "    press ?Cancel\n");
  const std::string supplier = PassThroughRows(
      "select min(SuppID) from DBA.RPTransHdr where SiteID = 'JKT' and EntityID = 'SMJ' and "
      "PeriodID = " + period_ + " and TransCode = 1 and Void_ = 0 and CurrencyID = 'USD'");
  Play(&torva::APPRE_BATCHTAXINV,
       "  window \"Batch Tax Invoice No\"\n    set ?LOC:SUPPID \"" + supplier +
           "\"\n    press ?XRButton\n  window \"Exchange Rate\"\n    press ?Select\n"
           "  window \"Batch Tax Invoice No\"\n    press ?Process\n    expect ?Process disabled\n"
           "    press ?Exit\n");
}

TEST_P(DemoTaxRunWindowsTest, TheExceptionLogListsTheDaysAPEntries) {
  if (!Ready()) return;
  Play(&torva::AP_EXCEPTIONLOG,
       "  window torva$torva097\n    press ?OK\n"
       "  window torva$torva098\n    expect ?List rows 4\n    press ?Print\n    press ?Exit\n");
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.PXTempExceptionLog"), "0");
}

TORVA_FOR_EACH_ENGINE(DemoTaxRunWindowsTest);

}  // namespace
