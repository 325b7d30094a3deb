// The payment-run list on the demo company's books, played through the scripted driver on
// each engine: the February run of Jakarta is listed new, its sheet is built from the
// instalments due, and it is confirmed; once planned it is paid through Create Payment.
// With a rupiah supplier's line paid by Return, the lookups of the creation of payments
// offer that supplier, its currency and its open February return.

#include <gtest/gtest.h>

#include <string>

#include "demo/DemoFacts.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/APPaymentRun.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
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
// Cash, a dollar line by an AP check from the Mandiri account) and confirmed; the payment's
// rounding list is chosen from the lists on the entity's rounding account.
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
  // Paying half a rupiah less than the Cash lines leaves a rounding, whose list is one on
  // the entity's system rounding account.
  std::string lessHalf = PassThroughRows(
      "select sum(Amount) - 0.5 from DBA.APCollectionDtl where Selected = 1 and Type_ = 1");
  Play(load, opening + "  expect ?LOC:TRANSCODE \"Cash\"\n"
                       "  set ?_TRTYPEDESCCASH \"Cash disbursement\"\n"
                       "  expect ?LOC:ROUNDACCLISTID:CL disabled\n"
                       "  set ?LOC:AMOUNT \"" + lessHalf + "\"\n"
                       "  press ?LOC:ROUNDACCLISTID:CL\n"
                       "window \"Select Rounding Account List\"\n"
                       "  expect ?List rows 1\n"
                       "  expect ?List row 1 \"RND-PAY\" \"Payment rounding\" \"7-9010\"\n"
                       "  press ?Select\n"
                       "window \"Create Payment\"\n"
                       "  expect ?LOC:ROUNDACCLISTID \"RND-PAY\"\n"
                       "  press ?CANCEL\n");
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

TEST_P(DemoPaymentRunWindowsTest, TheLookupsOfAReturnPaymentOfferTheSuppliersReturn) {
  std::string sys = PassThroughRows("select Sys from DBA.APCollection where SiteID = 'JKT'");
  ASSERT_TRUE(server::PassThrough::Execute("NoResultCall DBA.APCollectionSheet('2026-02-28','JKT'," +
                                           sys + ",'SMJ')"));
  ASSERT_TRUE(server::PassThrough::Execute(
      "Update DBA.APCollectionDtl set Selected = 1, Type_ = 4 where InvoiceNo = (select "
      "min(a.InvoiceNo) from DBA.APCollectionDtl a join DBA.RPTransHdr b on b.TRNo = "
      "a.InvoiceNo where b.SuppID = 'S00001')"));
  quarn::APCollection& run = quarn::APC();
  run.SiteID = "JKT";
  run.Sys = std::stoi(sys);
  run.EntityID = "SMJ";
  core::LONG runSys = run.Sys;
  Play([runSys] { torva::SELECTSUPPLIER_APPAYMENTRUN("JKT", runSys, 4); },
       "window \"Select Supplier\"\n  expect ?List rows 1\n  expect ?List row 1 \"S00001\"\n"
       "  press ?Select\n",
       runtime::kSelectRecord);
  Play([runSys] { torva::SELECTCCYRETURN_APPAYMENTRUN("JKT", runSys, "S00001"); },
       "window \"Select Currency\"\n  expect ?List rows 1\n  expect ?List row 1 \"IDR\"\n"
       "  press ?Select\n",
       runtime::kSelectRecord);
  Play([] { torva::SELECTAPRETURN2ALLOCATED("S00001", "IDR"); },
       "window \"Browse Records...\"\n  expect ?List rows 1\n  expect ?List row 1 \"" +
           PassThroughRows("select TRNo from DBA.VPaymentAllocated where SuppID = 'S00001' and "
                           "Discrepancy <> 0") +
           "\"\n  press ?Select\n",
       runtime::kSelectRecord);
  EXPECT_EQ(quarn::vPay().SuppID.Str(), "S00001");
}

TORVA_FOR_EACH_ENGINE(DemoPaymentRunWindowsTest);

}  // namespace
