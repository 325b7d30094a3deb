// The opening invoice and payment lists on the demo company's books, played through the
// scripted driver on each engine as the administrator at JKT for SMJ in the
// opening-balance period: each opens with the demo's opening documents, the posted one
// offered for Unpost and the others for Post, and an approved invoice is posted.

#include <gtest/gtest.h>

#include <string>

#include "platform/quarn/Globals.h"
#include "server/PassThrough.h"
#include "tests/support/PassThroughRows.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/opening/OpeningWindows.h"

namespace {

using testsupport::PassThroughRows;

class DemoOpeningListsTest : public torvatest::DemoBooksTest {
 protected:
  void SetUp() override {
    DemoBooksTest::SetUp();
    quarn::GLO_CurrentPeriod() = 1;
  }
};

TEST_P(DemoOpeningListsTest, TheInvoiceListShowsTheOpeningInvoicesAndPostsOne) {
  Play(&torva::TAPPURCHASE,
       "window \"Outstanding AP Invoices\"\n"
       "  choose ?LIST \"OB/2601/001\"\n  expect ?UNPOST enabled\n  expect ?POST disabled\n"
       "  expect ?INSERT enabled\n"
       "  choose ?LIST \"OB/2601/003\"\n  expect ?POST enabled\n  press ?POST\n"
       "window \"Determine G/L Batch ID\"\n"
       "  set ?LOC:BatchDescription \"AP postings of the month\"\n  press ?OK\n"
       "window \"Outstanding AP Invoices\"\n"
       "  expect ?UNPOST enabled\n  close\n");
  EXPECT_EQ(PassThroughRows("select Posted from DBA.RPTransHdr where TrNo = 'OB/2601/003'"), "1");
}

TEST_P(DemoOpeningListsTest, ThePaymentListShowsTheOpeningPayments) {
  Play(&torva::TAPPAYMENT2,
       "window \"Outstanding AP Payment\"\n"
       "  choose ?LIST \"OBP/2601/001\"\n  expect ?UNPOST enabled\n"
       "  choose ?LIST \"OBP/2601/002\"\n  expect ?POST enabled\n  expect ?VOID disabled\n"
       "  close\n");
}

// The administrator enters an opening payment in the form, approves the own row in its
// Approval tab and posts it from the list, against the temporary account.
TEST_P(DemoOpeningListsTest, AnOpeningPaymentIsEnteredApprovedAndPosted) {
  // The company's two currencies, as the login gives them; the payment type asks for the
  // administrator's approval.
  quarn::GLO_CCY1() = "IDR";
  quarn::GLO_CCY2() = "USD";
  for (const char* statement :
       {"insert into DBA.PXApprovalSet (AppSetID, Description, Status) values ('OPAY', "
        "'Opening payments', 1)",
        "insert into DBA.PXApprovalSetDtl (PK_, AppSetID, FromAmount, ToAmount, Sequential) "
        "values (901, 'OPAY', 0, 999999999999, 0)",
        "insert into DBA.PXApprovalSetUser (PK_, Seq, LoginID) values (901, 1, 'ADMIN')",
        "update DBA.RPTRType set AppSetID = 'OPAY' where TrType = 'PY1'"})
    ASSERT_TRUE(server::PassThrough::Execute(statement)) << statement;
  const std::string list = "window \"Outstanding AP Payment\"\n";
  Play(&torva::TAPPAYMENT2,
       list +
           "  press ?INSERT\n"
           "window \"Record Will Be Added\"\n"
           "  message \"Warning\" \"Transaction Date must be between 01-01-2026 and 31-01-2026 for "
           "this period.\"\n"
           "  set ?RPT:TrDate \"05-01-2026\"\n  set ?TrTypeStr \"Supplier payment\"\n"
           "  set ?RPT:SuppID \"S00001\"\n  set ?RPT:Taxable \"2500000\"\n"
           "  set ?RPT:TrManualRef \"TRF-2512-060\"\n  press ?OK\n" +
           list +
           "  choose ?LIST \"PY1000100001\"\n  expect ?POST disabled\n  press ?CHANGE\n"
           "window \"Record Will Be Changed\"\n  tab ?ApprovalTab\n  choose ?List 1\n"
           "  press ?Approve\n  expect ?Approve text \"UnApproved\"\n"
           "  expect ?ApprovalTab text \"Approved\"\n  press ?Cancel\n"
           "  message \"Confirm Cancel\" \"Are you sure you want to cancel? The changes you made "
           "will "
           "be lost.\" -> Yes\n" +
           list +
           "  choose ?LIST \"PY1000100001\"\n  expect ?POST enabled\n  press ?POST\n"
           "window \"Determine G/L Batch ID\"\n"
           "  set ?LOC:BatchDescription \"AP postings of the month\"\n  press ?OK\n" +
           list + "  expect ?UNPOST enabled\n  close\n");
  EXPECT_EQ(PassThroughRows("select Approved, Posted, NetAmt from DBA.RPTransHdr where TrNo = "
                            "'PY1000100001'"),
            "1|1|2500000");
  EXPECT_EQ(PassThroughRows("select sum(Amount1) from DBA.GLTRDtl where JournalNo = "
                            "'PY1000100001'"),
            "0");
}

TORVA_FOR_EACH_ENGINE(DemoOpeningListsTest);

}  // namespace
