/*
 * Checks that GETDETAILAPPROVED gives 1 as soon as one approver in a document's chain has
 * approved, and 0 before that or without a chain.
 */
#include "QuarnTest.h"
#include "platform/quarn/GETDETAILAPPROVED.h"

namespace {

class GETDETAILAPPROVEDTest : public quarntest::QuarnTest {};

TEST_P(GETDETAILAPPROVEDTest, ADocumentIsPartlyApprovedOnceOneApproverHasApproved) {
  EXPECT_EQ(quarn::GETDETAILAPPROVED("S1", 12, "RP"), 0) << "a document without a chain";
  Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo) "
      "values ('S1', 12, 1, 'ANN', 0, 1)");
  Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo) "
      "values ('S1', 12, 2, 'BOB', 0, 1)");
  EXPECT_EQ(quarn::GETDETAILAPPROVED("S1", 12, "RP"), 0);
  // The second approver approves while the first has not, so the order within the chain does not
  // matter.
  Sql("update DBA.RPTrHdrApproval set Approved = 1, ApprovedDate = '2024-03-05' "
      "where SiteID = 'S1' and Sys = 12 and ApproverNo = 2");
  // Trailing blanks in the site are ignored. The calls after this one each change a single
  // argument and find nothing approved.
  EXPECT_EQ(quarn::GETDETAILAPPROVED("S1        ", 12, "RP"), 1);
  EXPECT_EQ(quarn::GETDETAILAPPROVED("S1", 13, "RP"), 0);
  EXPECT_EQ(quarn::GETDETAILAPPROVED("S2", 12, "RP"), 0);
  EXPECT_EQ(quarn::GETDETAILAPPROVED("S1", 12, "IN"), 0);
}

TORVA_FOR_EACH_ENGINE(GETDETAILAPPROVEDTest);

}  // namespace
