// The demo company's split credit adjustments, on each engine: each of their cost-centre
// numbers totals the taxable amount, and the first opens in the cost-centre window with
// its lines of the departments and closes without a word.

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/RP.h"
#include "tests/support/PassThroughRows.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/adjustment/CostCentreWindows.h"

namespace {

using testsupport::PassThroughRows;

class DemoCostCentreWindowsTest : public torvatest::DemoBooksTest {};

TEST_P(DemoCostCentreWindowsTest, ASplitCreditAdjustmentOpensWithItsLines) {
  if (!Ready()) return;
  // The header queries below share this text. With exists instead of a join, a document with two
  // split rows still counts once.
  const std::string split =
      "from DBA.RPTransHdr H where TransCode = 11 and exists (select 1 from DBA.RPTRCCDtl C "
      "where C.SiteID = H.SiteID and C.Sys = H.Sys)";
  ASSERT_NE(PassThroughRows("select count(*) " + split), "0");
  // The maximum checks the documents together: results of 0, 0 and 1 give 1 and fail.
  EXPECT_EQ(PassThroughRows("select max(DBA.RPTrHdr_CheckCC(SiteID, Sys)) " + split), "0");
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.PXTempCCID"), "0");
  quarn::RPT() = {};
  quarn::RPT().SiteID = PassThroughRows("select min(SiteID) " + split);
  // Sys is looked up within the chosen site, since two separate minimums could name no document:
  // of A/9 and B/3 they would give A/3.
  quarn::RPT().Sys = std::stoi(PassThroughRows("select min(Sys) " + split + " and SiteID = '" +
                                               quarn::RPT().SiteID.Clipped() + "'"));
  // The fetch fills the record from the two fields just set; the account lookup below needs its
  // COAID.
  ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
  quarn::GLC7() = {};
  quarn::GLC7().COAID = quarn::RPT().COAID;
  ASSERT_EQ(classlib::FileManager::ForFile("GLCOA").Fetch("GLC7:KEY1"), classlib::kNoError);
  // The two departments' 50.000 each make up the 100.000 total; choosing row 2 of ?LIST:2 switches
  // ?LIST to the other split, one office with the full 100.000.
  Play([] { torva::APTrCCDtl(1); }, R"(
  window "Cost Center Allocation"
    expect ?GLC7:CODE "6-1200"
    expect ?LIST:2 rows 2
    expect ?LIST:2 row 1 "1" "Department"
    expect ?LIST rows 2
    expect ?LIST row 1 "OPS" "Operations" "50.000"
    expect ?LIST row 2 "PUR" "Purchasing" "50.000"
    expect ?LOC:TPCT "100.000"
    expect ?INSERT disabled
    choose ?LIST:2 2
    expect ?LIST row 1 "JKT" "Jakarta office" "100.000"
    press ?EXIT
)");
}

TORVA_FOR_EACH_ENGINE(DemoCostCentreWindowsTest);

}  // namespace
