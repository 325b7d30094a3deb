// The credit adjustment form on the demo company's books, on each engine: the adjustment
// split over departments and offices opens with its contra account and the cost-centre
// button, its rows adding up to its taxable for both numbers of the account; the one
// waiting for two approvers shows them; the posted one opens locked.

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "tests/support/PassThroughRows.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/adjustment/AdjustmentWindows.h"

namespace {

using testsupport::PassThroughRows;

class DemoCreditAdjustmentFormTest : public torvatest::DemoBooksTest {
 protected:
  static std::string Load(const std::string& number) {
    std::string sys = PassThroughRows(
        "select Sys from DBA.RPTransHdr where SiteID = 'JKT' and TransCode = 11 and TrNo = '" +
        number + "'");
    quarn::RPT() = {};
    quarn::RPT().SiteID = "JKT";
    quarn::RPT().Sys = std::stoi(sys);
    EXPECT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
    return sys;
  }
};

TEST_P(DemoCreditAdjustmentFormTest, TheSplitAdjustmentOpensWithItsContraAccountAndCostCentres) {
  std::string sys = Load("CM1-2602-002");
  EXPECT_EQ(PassThroughRows("select DBA.RPTrHdr_CheckCC('JKT'," + sys + ")"), "0");
  Play([] { torva::fAPCreditNote(0); },
       "window \"Record Will Be Changed\"\n"
       "  expect ?LOC:Code \"6-1200\"\n"
       "  expect ?CC enabled\n"
       "  expect ?RPT:SuppID disabled\n"
       "  press ?Cancel\n",
       runtime::kChangeRecord);
}

TEST_P(DemoCreditAdjustmentFormTest, TheWaitingAdjustmentShowsItsApproversAndThePostedOneIsLocked) {
  std::string sys = Load("CM1-2602-001");
  std::string approvers = PassThroughRows(
      "select count(*) from DBA.RPTrHdrApproval where SiteID = 'JKT' and Sys = " + sys);
  ASSERT_NE(approvers, "0");
  Play([] { torva::fAPCreditNote(0); },
       "window \"Record Will Be Changed\"\n"
       "  expect ?List rows " + approvers + "\n"
       "  expect ?RPT:Taxable enabled\n"
       "  press ?Cancel\n",
       runtime::kChangeRecord);
  Load("CN1-2602-001");
  EXPECT_EQ(PassThroughRows("select Posted from DBA.RPTransHdr where TrNo = 'CN1-2602-001'"), "1");
  Play([] { torva::fAPCreditNote(0); },
       "window \"Record Will Be Changed\"\n"
       "  expect ?RPT:SuppID disabled\n"
       "  expect ?LOC:Code disabled\n"
       "  press ?Cancel\n",
       runtime::kChangeRecord);
}

TORVA_FOR_EACH_ENGINE(DemoCreditAdjustmentFormTest);

}  // namespace
