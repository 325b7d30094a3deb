// The approval and period-end windows on the demo company's books, played through the
// scripted driver on each engine: the administrator's pending list in a month whose
// invoices wait for approval opens with rows and approves one, and the unrealised exchange
// run of the last posted month finds every rate and setting it needs.

#include <string>

#include "platform/quarn/Globals.h"
#include "tests/support/PassThroughRows.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/posting/PostingWindows.h"

namespace {

using testsupport::PassThroughRows;

class DemoPostingWindowsTest : public torvatest::DemoBooksTest {};

TEST_P(DemoPostingWindowsTest, ThePendingListOfAMonthWaitingForApprovalOpensWithRows) {
  if (!Ready()) return;
  quarn::GLO_CurrentPeriod() = 8;
  const std::string waiting =
      "select count(*) from DBA.RPTrHdrApproval A, DBA.RPTransHdr H where A.SiteID = H.SiteID "
      "and A.Sys = H.Sys and H.SiteID = 'JKT' and H.EntityID = 'SMJ' and H.PeriodID = 8 and "
      "A.ApproverID = 'ADMIN' and A.Approved = 0 and H.Approved = 0 and H.Void_ = 0 and "
      "DBA.PX_AllowedToApprove(H.SiteID, H.Sys, 'RP', A.ApproverNo, A.GroupNo) = 1";
  const std::string rows = PassThroughRows(waiting);
  ASSERT_NE(rows, "0");
  Play(&torva::TAPAPPROVAL, "  window \"torva$torva071\"\n    expect ?LIST rows " + rows +
                                "\n    choose ?LIST 1\n    close\n");
}

TEST_P(DemoPostingWindowsTest, TheUnrealisedRunOfAPostedMonthHasItsRatesAndSettings) {
  if (!Ready()) return;
  EXPECT_EQ(PassThroughRows("select DBA.fUFX_CurrencyList('AP','SMJ',2,'2026-02-28',"
                            "(select ClosingRateID from DBA.PXPeriod where PeriodID = 2))"),
            "");
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.PXEntity where isnull(AP_UFXType,'') = '' "
                            "or isnull(BatchID,'') = ''"),
            "0");
}

TORVA_FOR_EACH_ENGINE(DemoPostingWindowsTest);

}  // namespace
