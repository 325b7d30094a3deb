// An opening invoice on the demo company's books, played through the scripted driver on
// each engine as the administrator at JKT for SMJ in the opening-balance period: entered in
// the opening invoice form from its list, its instalments scheduled, approved in the form's
// tab and posted from the list.

#include <gtest/gtest.h>

#include <string>

#include "platform/quarn/Globals.h"
#include "tests/support/PassThroughRows.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/opening/OpeningWindows.h"

namespace {

using testsupport::PassThroughRows;

class DemoOpeningInvoiceTest : public torvatest::DemoBooksTest {
 protected:
  void SetUp() override {
    DemoBooksTest::SetUp();
    quarn::GLO_CurrentPeriod() = 1;
    // The currencies the host's login gives the clerk.
    quarn::GLO_CCY1() = "IDR";
    quarn::GLO_CCY2() = "USD";
  }
};

TEST_P(DemoOpeningInvoiceTest, AClerkEntersSchedulesApprovesAndPostsAnOpeningInvoice) {
  Play(&torva::TAPPURCHASE,
       "window \"Outstanding AP Invoices\"\n  press ?INSERT\n"
       "window \"Record Will Be Added\"\n"
       "  message \"Warning\" \"Transaction Date must be between 01-01-2026 and 31-01-2026 for "
       "this period.\"\n"
       "  choose ?TrTypeStr \"Opening balance invoice\"\n"
       "  set ?RPT:TrDate \"05-01-2026\"\n  set ?RPT:TrNo \"OB/2601/004\"\n"
       "  set ?RPT:TrManualRef \"INV-2512-140\"\n  set ?RPT:SuppID \"S00001\"\n"
       "  set ?RPT:Taxable \"12500000\"\n  press ?OK\n"
       "window \"Outstanding AP Invoices\"\n  choose ?LIST \"OB/2601/004\"\n  press ?CHANGE\n"
       "window \"Record Will Be Changed\"\n  press ?PaymentSchedule\n"
       "window \"Payment Schedule\"\n  press ?Insert\n"
       "window \"Record Will Be Added\"\n  set ?RPP:Amount \"12500000\"\n  press ?OK\n"
       "window \"Payment Schedule\"\n  press ?Close\n"
       "window \"Record Will Be Changed\"\n  tab ?ApprovalTab\n  choose ?List 1\n"
       "  press ?Approve\n  expect ?ApprovalTab text \"Approved\"\n  press ?OK\n"
       "window \"Outstanding AP Invoices\"\n  choose ?LIST \"OB/2601/004\"\n"
       "  expect ?POST enabled\n  press ?POST\n"
       "window \"Determine G/L Batch ID\"\n"
       "  set ?LOC:BatchDescription \"AP postings of the month\"\n  press ?OK\n"
       "window \"Outstanding AP Invoices\"\n  expect ?UNPOST enabled\n  close\n");
  EXPECT_EQ(PassThroughRows("select Approved, Posted, NetAmt from DBA.RPTransHdr where TrNo = "
                            "'OB/2601/004'"),
            "1|1|12500000");
}

TORVA_FOR_EACH_ENGINE(DemoOpeningInvoiceTest);

}  // namespace
