// The payment-run list on the demo company's books, played through the scripted driver on
// each engine: the February run of Jakarta is listed new, its sheet is built from the
// instalments due, and it is confirmed. With a rupiah supplier's line paid by Return, the
// lookups of the creation of payments offer that supplier, its currency and its open
// February return.

#include <gtest/gtest.h>

#include <string>

#include "platform/quarn/records/APPaymentRun.h"
#include "platform/runtime/Globals.h"
#include "server/PassThrough.h"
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
