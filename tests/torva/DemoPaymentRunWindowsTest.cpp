// The payment-run list on the demo company's books, played through the scripted driver on
// each engine: the February run of Jakarta is listed new, its sheet is built from the
// instalments due, and it is confirmed.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/PassThroughRows.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/payrun/PaymentRunWindows.h"

namespace {

using testsupport::PassThroughRows;

class DemoPaymentRunWindowsTest : public torvatest::DemoBooksTest {};

TEST_P(DemoPaymentRunWindowsTest, TheFebruaryRunIsFilledAndConfirmed) {
  std::string orderNo = PassThroughRows("select OrderNo from DBA.APCollection");
  ASSERT_FALSE(orderNo.empty());
  Play(&torva::TPAYMENTRUN, "window \"Payment Run\"\n"
                            "  expect ?LIST rows 1\n"
                            "  choose ?LIST \"" + orderNo + "\"\n"
                            "  expect ?COLRUN enabled\n"
                            "  expect ?COLSHEET disabled\n"
                            "  press ?COLRUN\n"
                            "  expect ?COLRUN disabled\n"
                            "  expect ?COLSHEET enabled\n"
                            "  press ?CONFIRM\n"
                            "  expect ?UNCONFIRM enabled\n"
                            "  press ?EXIT\n");
  EXPECT_NE(PassThroughRows("select count(*) from DBA.APCollectionDtl"), "0");
  EXPECT_EQ(PassThroughRows("select Confirm from DBA.APCollection"), "1");
}

// Once filled, the run opens in its sheet with its lines, whose editor offers the demo's
// cash type for a Cash line.
TEST_P(DemoPaymentRunWindowsTest, TheFilledRunOpensInItsSheetWithLines) {
  std::string orderNo = PassThroughRows("select OrderNo from DBA.APCollection");
  Play(&torva::TPAYMENTRUN, "window \"Payment Run\"\n"
                            "  choose ?LIST \"" + orderNo + "\"\n"
                            "  press ?COLRUN\n"
                            "  press ?EXIT\n");
  std::string lines = PassThroughRows("select count(*) from DBA.APCollectionDtl");
  ASSERT_NE(lines, "0");
  Play(&torva::TPAYMENTRUN, "window \"Payment Run\"\n"
                            "  choose ?LIST \"" + orderNo + "\"\n"
                            "  press ?COLSHEET\n"
                            "window \"Payment Detail\"\n"
                            "  expect ?LOC:TOTALUNSELECTED \"" + lines + "\"\n"
                            "  choose ?LIST 1\n"
                            "  set ?_TYPE \"Cash\"\n"
                            "  expect ?_TRTYPEDESCCASH rows 1\n"
                            "  press ?CLOSE\n"
                            "window \"Payment Run\"\n"
                            "  press ?EXIT\n");
}

TORVA_FOR_EACH_ENGINE(DemoPaymentRunWindowsTest);

}  // namespace
