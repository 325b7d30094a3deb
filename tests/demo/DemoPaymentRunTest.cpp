// The demo company's payment run: its sheet takes the settlement month's open
// instalments of the first entity in rupiah and dollars; with a rupiah line paid in cash
// and a dollar line by a check of the check book, confirmed, the run pays both.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "demo/DemoCompany.h"
#include "platform/records/Schema.h"
#include "server/PassThrough.h"
#include "tests/support/DemoRunPlan.h"
#include "tests/support/Engines.h"
#include "tests/support/PassThroughRows.h"

namespace {

using testsupport::PassThroughRows;

class DemoPaymentRunTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }
};

TEST_P(DemoPaymentRunTest, TheRunIsFilledConfirmedAndPaidInBothCurrencies) {
  if (!Ready()) return;
  demo::DemoCompanyOptions options;
  options.administratorPassword = "demo-test-password";
  ASSERT_TRUE(demo::WriteDemoCompany(options));
  std::string sys = PassThroughRows("select Sys from DBA.APCollection where SiteID = 'JKT'");
  ASSERT_EQ(PassThroughRows("select OrderNo, void_, Confirm from DBA.APCollection"),
            "SMJ-20260228-01|0|0");
  ASSERT_TRUE(server::PassThrough::Execute("NoResultCall DBA.APCollectionSheet('2026-02-28','JKT'," +
                                           sys + ",'SMJ')"));
  EXPECT_EQ(PassThroughRows("select count(distinct b.CurrencyID) from DBA.APCollectionDtl a join "
                            "DBA.RPTransHdr b on b.TRNo = a.InvoiceNo"),
            "2");
  testsupport::DemoRunPlan plan = testsupport::PlanDemoRun();
  ASSERT_TRUE(plan.planned);
  const std::string& rupiah = plan.rupiah;
  const std::string& dollars = plan.dollars;
  const std::string& supplier = plan.checkSupplier;
  std::string cashTotal = PassThroughRows(
      "select Amount from DBA.APCollectionDtl where InvoiceNo = '" + rupiah + "'");
  auto cash = server::PassThrough::Query(
      "Select DBA.AP_PaidCollRun('JKT'," + sys + ",'SMJ',2,'CLERK       ','CD1','2026-02-28',2,1,0,'','','','',0,null," +
      cashTotal + ",'','','')");
  ASSERT_TRUE(cash) << cash.Error();
  EXPECT_EQ(cash->rows[0][0].AsInteger(), 1);
  std::string checkAmount = PassThroughRows(
      "select Amount from DBA.APCollectionDtl where InvoiceNo = '" + dollars + "'");
  std::string bank = PassThroughRows("select COAID from DBA.CACASHACCOUNTS where BankID = 'MANDIRI'");
  auto check = server::PassThrough::Query(
      "Select DBA.AP_PaidCollRun('JKT'," + sys + ",'SMJ',2,'CLERK       ','CK1','2026-02-28',2,3,0,'','" +
      supplier + "','MDR-0001','MANDIRI'," + bank + ",'2026-03-05'," + checkAmount + ",'USD','','')");
  ASSERT_TRUE(check) << check.Error();
  EXPECT_EQ(check->rows[0][0].AsInteger(), 1);
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.RPTransHdr where TrType = 'PT1' and Posted = 1"), "2");
  EXPECT_EQ(PassThroughRows("select Status from DBA.CA_CHECKBOOK where CheckNo = 'MDR-0001'"), "1");
}

TORVA_FOR_EACH_ENGINE(DemoPaymentRunTest);

}  // namespace
