// The purchase invoice header form on the demo company's books, on each engine: an invoice
// still waiting for approval opens with its supplier, its lines and its approval rows, and
// a posted one opens locked.

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "tests/support/PassThroughRows.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/purchase/PurchaseWindows.h"

namespace {

using testsupport::PassThroughRows;

class DemoPurchaseInvoiceFormTest : public torvatest::DemoBooksTest {
 protected:
  // The first invoice of JKT the condition picks, in the header buffer.
  static std::string LoadInvoice(const std::string& condition) {
    std::string sys = PassThroughRows(
        "select min(Sys) from DBA.RPTransHdr where SiteID = 'JKT' and TransCode = 1 and " +
        condition);
    quarn::RPT() = {};
    quarn::RPT().SiteID = "JKT";
    quarn::RPT().Sys = std::stoi(sys);
    EXPECT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
    return sys;
  }
};

TEST_P(DemoPurchaseInvoiceFormTest, AnInvoiceWaitingForApprovalOpensWithItsLinesAndApprovers) {
  std::string sys = LoadInvoice("Approved = 0 and Posted = 0");
  std::string supplier = PassThroughRows(
      "select rtrim(SuppID) from DBA.RPTransHdr where SiteID = 'JKT' and Sys = " + sys);
  std::string lines = PassThroughRows(
      "select count(*) from DBA.RPTransDtl where SiteID = 'JKT' and Sys = " + sys);
  std::string approvers = PassThroughRows(
      "select count(*) from DBA.RPTrHdrApproval where SiteID = 'JKT' and Sys = " + sys);
  ASSERT_NE(lines, "0");
  Play([] { torva::fAPPurchaseInvoice(0); },
       "window \"PurchaseInvoice - Record Will Be Changed\"\n"
       "  expect ?RPT:SuppID \"" + supplier + "\"\n"
       "  expect ?List rows " + lines + "\n"
       "  expect ?List:2 rows " + approvers + "\n"
       "  expect ?LOC:TrType2 disabled\n"
       "  press ?Cancel\n",
       runtime::kChangeRecord);
}

TEST_P(DemoPurchaseInvoiceFormTest, APostedInvoiceOpensLocked) {
  LoadInvoice("Posted = 1");
  Play([] { torva::fAPPurchaseInvoice(0); },
       "window \"PurchaseInvoice - Record Will Be Changed\"\n"
       "  expect ?RPT:SuppID disabled\n"
       "  expect ?RPT:CurrencyID disabled\n"
       "  expect ?Change enabled\n"
       "  press ?Cancel\n",
       runtime::kChangeRecord);
}

// The freight invoice bills the first receiving's shipping cost: approved by its whole
// chain in the form, it carries the cost to the receiving as an unposted adjustment-in.
TEST_P(DemoPurchaseInvoiceFormTest, ApprovingTheFreightInvoiceCarriesItsCostToTheReceiving) {
  std::string sys = LoadInvoice("TrNo = 'SHIP/JKT/0001' and Approved = 0");
  std::string approvers = PassThroughRows(
      "select rtrim(ApproverID) from DBA.RPTrHdrApproval where SiteID = 'JKT' and Sys = " + sys +
      " order by ApproverNo");
  ASSERT_FALSE(approvers.empty());
  int row = 0;
  for (size_t from = 0; from <= approvers.size();) {
    size_t end = approvers.find(';', from);
    if (end == std::string::npos) end = approvers.size();
    ActAs(approvers.substr(from, end - from));
    from = end + 1;
    LoadInvoice("Sys = " + sys);
    Play([] { torva::fAPPurchaseInvoice(0); },
         "window \"PurchaseInvoice - Record Will Be Changed\"\n"
         "  tab ?Tab9\n"
         "  choose ?List:2 " + std::to_string(++row) + "\n"
         "  press ?Approve\n"
         "  expect ?Approve text \"Unapprove\"\n"
         "  press ?Cancel\n",
         runtime::kChangeRecord);
  }
  EXPECT_EQ(PassThroughRows("select Approved from DBA.RPTransHdr where SiteID = 'JKT' and Sys = " +
                            sys),
            "1");
  EXPECT_EQ(PassThroughRows("select TrManualRef, TrManualRef2, NetAmt, Posted, Void_ from "
                            "DBA.INTransHdr where Transcode = 5"),
            "*RP Shipping Cost|SHIP/JKT/0001|30000000|0|0");
  // Spread by quantity over the receiving's lines.
  EXPECT_EQ(PassThroughRows("select sum(d.NetAmt), count(*) from DBA.INTransDtl d, DBA.INTransHdr "
                            "h where d.SiteID = h.SiteID and d.Sys = h.Sys and h.Transcode = 5"),
            "30000000|" + PassThroughRows("select count(*) from DBA.INTransDtl d, DBA.INTransHdr "
                                         "h where d.SiteID = h.SiteID and d.Sys = h.Sys and "
                                         "h.TrNo = 'RCV/JKT/0001' and d.LineType = 'N'"));
}

TORVA_FOR_EACH_ENGINE(DemoPurchaseInvoiceFormTest);

}  // namespace
