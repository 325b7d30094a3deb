// The opening invoice and payment lists on the demo company's books, played through the
// scripted driver on each engine as the administrator at JKT for SMJ in the
// opening-balance period: each opens with the demo's opening documents, the posted one
// offered for Unpost and the others for Post, and an approved invoice is posted.

#include <gtest/gtest.h>

#include <string>

#include "platform/quarn/Globals.h"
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

TORVA_FOR_EACH_ENGINE(DemoOpeningListsTest);

}  // namespace
