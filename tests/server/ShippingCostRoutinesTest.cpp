// The shipping cost a purchase invoice carries to the receivings that bear it, on the
// suite's schema of each engine: the check the approvals ask (RP_ShippingCostAllocation),
// the adjustments-in written when the invoice becomes approved and voided when it is
// unapproved (RP_CheckUnapprove sees them), and the quality-inspection check of a
// receiving (AP_MFRcpToInv).

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/quarn/QuarnTest.h"
#include "tests/support/PassThroughRows.h"

namespace {

using testsupport::PassThroughRows;

class ShippingCostRoutinesTest : public quarntest::QuarnTest {
 protected:
  void SetUp() override {
    QuarnTest::SetUp();
    if (!Ready()) return;
    for (const char* sql : {
             "insert into DBA.PXConfig (Name, Scope1, Scope2, Value) values "
             "('HomeCurrency', 'G', 'G', 'IDR')",
             "insert into DBA.PXXRate (XRPeriod, Ccy1, Ccy2, Rate) values (3, 'IDR', 'USD', 15000)",
             "insert into DBA.INGLGroup (ID, X) values ('SHIP', 4)",
             "insert into DBA.INGLGroup (ID, X) values ('STK', 0)",
             "insert into DBA.INItem (ItemID, GL_GroupID) values ('FREIGHT', 'SHIP')",
             "insert into DBA.INItem (ItemID, GL_GroupID, Weight, Volume) values ('A', 'STK', 2, 1)",
             "insert into DBA.INItem (ItemID, GL_GroupID, Weight, Volume) values ('B', 'STK', 0, 3)",
             "insert into DBA.INItem (ItemID, GL_GroupID, Weight, Volume) values ('C', 'STK', 1, 0)",
             "insert into DBA.INShippingCost (EntityID, COAID) values ('E1', 5100)",
             // RCV1 of S1: A and B, and a trailer line that bears nothing.
             "insert into DBA.INTransHdr (SiteID, Sys, TrNo, Transcode, Approved, SuppID, "
             "EntityID) values ('HQ', 1, 'RCV1', 1, 1, 'S1', 'E1')",
             "insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, LineType, QT, NetAmt, "
             "LocationID, UnitID) values ('HQ', 1, 1, 'A', 'N', 1, 100, 'L1', 'PCS')",
             "insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, LineType, QT, NetAmt, "
             "LocationID, UnitID) values ('HQ', 1, 2, 'B', 'N', 2, 300, 'QA1', 'PCS')",
             "insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, LineType, QT, NetAmt) "
             "values ('HQ', 1, 3, 'C', 'T', 5, 10)",
             // RCV2 of S1: A and C.
             "insert into DBA.INTransHdr (SiteID, Sys, TrNo, Transcode, Approved, SuppID, "
             "EntityID) values ('HQ', 2, 'RCV2', 1, 1, 'S1', 'E1')",
             "insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, LineType, QT, NetAmt) "
             "values ('HQ', 2, 1, 'A', 'N', 3, 50)",
             "insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, LineType, QT, NetAmt) "
             "values ('HQ', 2, 2, 'C', 'N', 1, 50)",
             // An unapproved receiving.
             "insert into DBA.INTransHdr (SiteID, Sys, TrNo, Transcode, Approved, SuppID, "
             "EntityID) values ('HQ', 3, 'RCV3', 1, 0, 'S1', 'E1')",
             "insert into DBA.INLocation (LocationID, QA) values ('L1', 0)",
             "insert into DBA.INLocation (LocationID, QA) values ('QA1', 1)",
         }) {
      Sql(sql);
    }
  }

  // A provisional invoice (its number is not final, so it is not approved yet).
  void Invoice(int sys, const char* entity = "E1", const char* currency = "IDR") {
    Sql("insert into DBA.RPTransHdr (SiteID, Sys, TrNo, TransCode, EntityID, CurrencyID, "
        "XRPeriod) values ('HQ', " + std::to_string(sys) + ", ':" + std::to_string(sys) +
        "', 1, '" + entity + "', '" + currency + "', 3)");
  }

  // A shipping-cost line: supplier, receiving, basis, receiving line and its cost.
  void CostLine(int sys, int line, const char* supp, const char* receiving, int basis,
                int receivingLine, const char* taxable) {
    Sql("insert into DBA.RPTransDtl (SiteID, Sys, LineNo, ItemID, LineType, ALLOCATESUPPID, "
        "ALLOCATETRNO, ALLOCATEBASEDON, ALLOCATELINENO, Taxable) values ('HQ', " +
        std::to_string(sys) + ", " + std::to_string(line) + ", 'FREIGHT', 'N', '" + supp +
        "', '" + receiving + "', " + std::to_string(basis) + ", " +
        std::to_string(receivingLine) + ", " + taxable + ")");
  }

  static std::string Check(int sys) {
    return PassThroughRows("select DBA.RP_ShippingCostAllocation('HQ'," + std::to_string(sys) +
                           ",1)");
  }

  static std::string Adjustments() {
    return PassThroughRows(
        "select SiteID, Sys, TrNo, TrManualRef, TrManualRef2, SuppID, EntityID, CurrencyID, "
        "NetAmt, Posted, Void_ from DBA.INTransHdr where Transcode = 5 order by Sys");
  }
};

TEST_P(ShippingCostRoutinesTest, TheCheckAnswersWhatStopsTheCostFromReachingItsReceiving) {
  struct Case {
    const char* what;
    const char* supp;
    const char* receiving;
    int basis;
    int line;
    const char* entity;
    const char* expected;
  } cases[] = {
      {"complete by quantity", "S1", "RCV1", 1, 0, "E1", "0"},
      {"complete by value", "S1", "RCV1", 2, 0, "E1", "0"},
      {"complete by weight", "S1", "RCV2", 3, 0, "E1", "0"},
      {"complete on one line", "S1", "RCV1", 5, 2, "E1", "0"},
      {"no supplier", "", "RCV1", 1, 0, "E1", "2"},
      {"no receiving", "S1", "", 1, 0, "E1", "2"},
      {"basis 5 without its line", "S1", "RCV1", 5, 0, "E1", "2"},
      {"basis 5 on a trailer line", "S1", "RCV1", 5, 3, "E1", "2"},
      {"no basis", "S1", "RCV1", 0, 0, "E1", "2"},
      {"a receiving of another supplier", "S2", "RCV1", 1, 0, "E1", "2"},
      {"an unapproved receiving", "S1", "RCV3", 1, 0, "E1", "2"},
      {"a receiving of another entity", "S1", "RCV1", 1, 0, "E2", "2"},
      {"an item without weight", "S1", "RCV1", 3, 0, "E1", "4"},
      {"an item without volume", "S1", "RCV2", 4, 0, "E1", "5"},
      {"volume known for every item", "S1", "RCV1", 4, 0, "E1", "0"},
  };
  int sys = 10;
  for (const Case& c : cases) {
    Invoice(++sys, c.entity);
    CostLine(sys, 1, c.supp, c.receiving, c.basis, c.line, "100");
    EXPECT_EQ(Check(sys), c.expected) << c.what;
  }
  // Without a shipping-cost line nothing is asked of the set-up.
  Invoice(40, "E9");
  EXPECT_EQ(Check(40), "0");
  // An entity without shipping cost set up: 3, once the allocation itself is complete.
  Sql("insert into DBA.INTransHdr (SiteID, Sys, TrNo, Transcode, Approved, SuppID, EntityID) "
      "values ('HQ', 9, 'RCV9', 1, 1, 'S1', 'E9')");
  Sql("insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, LineType, QT) values ('HQ', 9, "
      "1, 'A', 'N', 1)");
  Invoice(41, "E9");
  CostLine(41, 1, "S1", "RCV9", 1, 0, "100");
  EXPECT_EQ(Check(41), "3");
  CostLine(41, 2, "", "RCV9", 1, 0, "100");
  EXPECT_EQ(Check(41), "2");
}

TEST_P(ShippingCostRoutinesTest, ApprovingWritesOneAdjustmentPerReceivingAndUnapprovingVoidsIt) {
  Invoice(7);
  CostLine(7, 1, "S1", "RCV1", 1, 0, "100");  // by quantity 1 : 2
  CostLine(7, 2, "S1", "RCV1", 2, 0, "50");   // by value 100 : 300
  CostLine(7, 3, "S1", "RCV2", 3, 0, "10");   // by weight 2 x 3 : 1 x 1
  CostLine(7, 4, "S1", "RCV2", 5, 1, "7");    // all on line 1
  EXPECT_EQ(Adjustments(), "");
  EXPECT_EQ(PassThroughRows("select DBA.RP_CheckUnapprove('HQ',7)"), "0");

  // The final number approves an invoice that needs no approval.
  Sql("update DBA.RPTransHdr set TrNo = 'PI-7' where Sys = 7");
  ASSERT_EQ(PassThroughRows("select Approved from DBA.RPTransHdr where Sys = 7"), "1");
  EXPECT_EQ(Adjustments(),
            "HQ|4|SC00000004|*RP Shipping Cost|PI-7|S1|E1|IDR|150|0|0;"
            "HQ|5|SC00000005|*RP Shipping Cost|PI-7|S1|E1|IDR|17|0|0");
  // Each line's share to four places, the last line the rest; trailer lines bear none.
  EXPECT_EQ(PassThroughRows("select Sys, LineNo, ItemID, LocationID, NetAmt, GrossAmt from "
                            "DBA.INTransDtl where Sys in (4, 5) order by Sys, LineNo"),
            "4|1|A|L1|45.8333|45.8333;4|2|B|QA1|104.1667|104.1667;"
            "5|1|A||15.5714|15.5714;5|2|C||1.4286|1.4286");
  EXPECT_EQ(PassThroughRows("select DBA.RP_CheckUnapprove('HQ',7)"), "1");

  // Written once: another write of the approved invoice adds nothing.
  Sql("update DBA.RPTransHdr set Changed_by = 'ANN' where Sys = 7");
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.INTransHdr where Transcode = 5"), "2");

  // The inventory posts one; an approval row still to approve unapproves the invoice: the
  // unposted adjustment is voided, the posted one stays.
  Sql("update DBA.INTransHdr set Posted = 1 where Sys = 4");
  Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
      "('HQ', 7, 1, 'ANN', 0)");
  ASSERT_EQ(PassThroughRows("select Approved from DBA.RPTransHdr where Sys = 7"), "0");
  EXPECT_EQ(PassThroughRows("select Sys, Posted, Void_ from DBA.INTransHdr where Transcode = 5 "
                            "order by Sys"),
            "4|1|0;5|0|1");
  EXPECT_EQ(PassThroughRows("select DBA.RP_CheckUnapprove('HQ',7)"), "1");
  EXPECT_EQ(PassThroughRows("Select min(TRNo) from DBA.INTransHdr where Transcode=5 and "
                            "TRManualRef='*RP Shipping Cost' and "
                            "cast(substr(TRManualRef2,0,15) as varchar(15))='PI-7' and Void_=0 "
                            "and Posted=1"),
            "SC00000004");
}

TEST_P(ShippingCostRoutinesTest, AForeignInvoiceSpreadsItsCostInTheHomeCurrency) {
  Invoice(8, "E1", "USD");
  CostLine(8, 1, "S1", "RCV2", 1, 0, "1.5");  // 22500 by quantity 3 : 1
  Sql("update DBA.RPTransHdr set TrNo = 'PI-8' where Sys = 8");
  EXPECT_EQ(PassThroughRows("select LineNo, NetAmt from DBA.INTransDtl where Sys = 4 order by "
                            "LineNo"),
            "1|16875;2|5625");
}

TEST_P(ShippingCostRoutinesTest, AnIncompleteAllocationCannotBeApproved) {
  Invoice(9, "E1");
  CostLine(9, 1, "S1", "RCV1", 3, 0, "100");  // B has no weight
  server::Status status = server::PassThrough::Execute(
      "update DBA.RPTransHdr set TrNo = 'PI-9' where Sys = 9");
  EXPECT_FALSE(status);
  EXPECT_NE(status.Message().find("Invoice PI-9 cannot be approved: an item of the receiving has "
                                  "no weight"),
            std::string::npos)
      << status.Message();
  EXPECT_EQ(PassThroughRows("select TrNo, Approved from DBA.RPTransHdr where Sys = 9"), ":9|0");
  EXPECT_EQ(Adjustments(), "");
}

TEST_P(ShippingCostRoutinesTest, AReceivingIsInvoicedOnceEveryLineInAQALocationIsInspected) {
  // RCV1's line 2 lies in QA1, which awaits inspection; RCV2's lines lie nowhere in QA.
  EXPECT_EQ(PassThroughRows("select DBA.AP_MFRcpToInv('RCV1')"), "0");
  EXPECT_EQ(PassThroughRows("select DBA.AP_MFRcpToInv('RCV2')"), "1");
  EXPECT_EQ(PassThroughRows("select DBA.AP_MFRcpToInv('NONE')"), "1");
  // A sheet of another line does not count.
  Sql("insert into DBA.MFInspectionSheet (SheetNo, SiteID, Sys, LineNo) values ('QC1', 'HQ', 1, 1)");
  EXPECT_EQ(PassThroughRows("select DBA.AP_MFRcpToInv('RCV1')"), "0");
  Sql("insert into DBA.MFInspectionSheet (SheetNo, SiteID, Sys, LineNo) values ('QC2', 'HQ', 1, 2)");
  EXPECT_EQ(PassThroughRows("select DBA.AP_MFRcpToInv('RCV1')"), "1");
  // Inside a larger statement, as the invoice form's order check asks it.
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.INTransHdr where Transcode = 1 and "
                            "DBA.AP_MFRcpToInv(TRNo) = 1"),
            "3");
}

TORVA_FOR_EACH_ENGINE(ShippingCostRoutinesTest);

}  // namespace
