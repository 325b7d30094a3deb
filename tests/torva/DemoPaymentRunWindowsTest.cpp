// The payment-run list on the demo company's books, played through the scripted driver on
// each engine: the February run of Jakarta is listed new, its sheet is built from the
// instalments due, and it is confirmed; once planned it is paid through Create Payment.

#include <gtest/gtest.h>

#include <string>

#include "demo/DemoFacts.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/APPaymentRun.h"
#include "platform/records/Record.h"
#include "server/PassThrough.h"
#include "tests/support/DemoRunPlan.h"
#include "tests/support/PassThroughRows.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/frame/ReadByKey.h"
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

// The demo run paid through Create Payment once its sheet is planned (a rupiah line by
// Cash, a dollar line by an AP check from the Mandiri account) and confirmed.
TEST_P(DemoPaymentRunWindowsTest, TheFebruaryRunIsPaidThroughCreatePayment) {
  // The suite's login gives the home and second currency.
  quarn::GLO_CCY1() = demo::kHomeCurrency;
  quarn::GLO_CCY2() = demo::kSecondCurrency;
  std::string orderNo = PassThroughRows("select OrderNo from DBA.APCollection");
  Play(&torva::TPAYMENTRUN, "window \"Payment Run\"\n"
                            "  choose ?LIST \"" + orderNo + "\"\n"
                            "  press ?COLRUN\n"
                            "  press ?EXIT\n");
  testsupport::DemoRunPlan plan = testsupport::PlanDemoRun();
  ASSERT_TRUE(plan.planned);
  const std::string opening =
      "message \"Warning\" \"Payment date must be between 28-02-2026 and 28-02-2026\"\n"
      "window \"Create Payment\"\n";
  auto load = [sys = std::stol(plan.sys)] {
    quarn::APCollection& run = quarn::APC();
    records::ClearRecord(run);
    run.SiteID = "JKT";
    run.Sys = static_cast<core::LONG>(sys);
    torva::ReadByKey(classlib::FileManager::ForFile("APCOLLECTION"), "APC:PK");
    torva::FPAIDPAYMENTRESULT();
  };
  Play(load, opening + "  expect ?LOC:TRANSCODE \"Cash\"\n"
                       "  set ?_TRTYPEDESCCASH \"Cash disbursement\"\n"
                       "  press ?OK\n"
                       "  message \"Information\" \"1 Cash Disbursement has been created.\"\n");
  Play(load, opening + "  expect ?LOC:TRANSCODE \"AP Checks\"\n"
                       "  set ?_TRTYPEDESCCHECK \"Issue check (USD)\"\n"
                       "  set ?LOC:SUPPLIERID \"" + plan.checkSupplier + "\"\n"
                       "  set ?BANKACCSTR \"Mandiri Jakarta (USD)\"\n"
                       "  set ?NEWGIRO \"MDR-0001\"\n"
                       "  press ?OK\n"
                       "  message \"Information\" \"1 Issue Check has been created.\"\n");
  EXPECT_EQ(
      PassThroughRows("select count(*) from DBA.RPTransHdr where TrType = 'PT1' and Posted = 1"),
      "2");
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.CACHECKS where ChkNo = 'MDR-0001'"), "1");
}

TORVA_FOR_EACH_ENGINE(DemoPaymentRunWindowsTest);

}  // namespace
