// The demo company's payment run: its sheet takes the settlement month's open
// instalments of the first entity in rupiah and dollars; with a rupiah line paid in cash
// and a dollar line by a check of the check book, confirmed, the run pays both. A rupiah
// supplier's lines paid one in cash and one by its posted February return are paid too:
// the cash document, and the return allocated up to what it has open.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "demo/DemoCompany.h"
#include "demo/DemoLedger.h"
#include "platform/core/Decimal.h"
#include "platform/records/Schema.h"
#include "server/PassThrough.h"
#include "tests/support/DemoRunPlan.h"
#include "tests/support/Engines.h"
#include "tests/support/PassThroughRows.h"

namespace {

using testsupport::PassThroughRows;

// Plays a payment run from sheet to payment through the pass-through statements alone. Each test
// writes the demo company, has APCollectionSheet fill the run's lines, settles which lines are
// paid and how, and then calls AP_PaidCollRun once per way of paying. The sheet must be filled
// first, because invoice numbers and amounts for the later calls are read back from its lines.
// Results are checked as row texts, with columns parted by '|' and rows by ';'.
class DemoPaymentRunTest : public testsupport::DatabaseTest {
 protected:
  // Makes the tables only; each test writes the company itself.
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }
};

TEST_P(DemoPaymentRunTest, TheRunIsFilledConfirmedAndPaidInBothCurrencies) {
  if (!Ready()) return;
  demo::DemoCompanyOptions options;
  options.administratorPassword = "demo-test-password";
  ASSERT_TRUE(demo::WriteDemoCompany(options));
  std::string sys = PassThroughRows("select Sys from DBA.APCollection where SiteID = 'JKT'");
  // The query has no filter, so this also proves that the run is the only one, still neither void
  // nor confirmed.
  ASSERT_EQ(PassThroughRows("select OrderNo, void_, Confirm from DBA.APCollection"),
            "SMJ-20260228-01|0|0");
  // The run's number is pasted unquoted, as a number; both payment calls below name the same run
  // by it.
  ASSERT_TRUE(server::PassThrough::Execute("NoResultCall DBA.APCollectionSheet('2026-02-28','JKT'," +
                                           sys + ",'SMJ')"));
  EXPECT_EQ(PassThroughRows("select count(distinct b.CurrencyID) from DBA.APCollectionDtl a join "
                            "DBA.RPTransHdr b on b.TRNo = a.InvoiceNo"),
            "2");
  // Picks the lines to pay from the filled sheet: an invoice in each currency and the supplier the
  // check goes to.
  testsupport::DemoRunPlan plan = testsupport::PlanDemoRun();
  ASSERT_TRUE(plan.planned);
  const std::string& rupiah = plan.rupiah;
  const std::string& dollars = plan.dollars;
  const std::string& supplier = plan.checkSupplier;
  // Read from the sheet, so that the call pays exactly what the line holds.
  std::string cashTotal = PassThroughRows(
      "select Amount from DBA.APCollectionDtl where InvoiceNo = '" + rupiah + "'");
  auto cash = server::PassThrough::Query(
      "Select DBA.AP_PaidCollRun('JKT'," + sys + ",'SMJ',2,'CLERK       ','CD1','2026-02-28',2,1,0,'','','','',0,null," +
      cashTotal + ",'','','')");
  ASSERT_TRUE(cash) << cash.Error();
  // Query succeeds once the call has run; whether something was paid shows only in the number it
  // returns.
  EXPECT_EQ(cash->rows[0][0].AsInteger(), 1);
  std::string checkAmount = PassThroughRows(
      "select Amount from DBA.APCollectionDtl where InvoiceNo = '" + dollars + "'");
  std::string bank = PassThroughRows("select COAID from DBA.CACASHACCOUNTS where BankID = 'MANDIRI'");
  // Kind 3 is a check where the cash call passes 1. It also needs what cash leaves blank:
  // supplier, check number, bank with its account, a date and the currency.
  auto check = server::PassThrough::Query(
      "Select DBA.AP_PaidCollRun('JKT'," + sys + ",'SMJ',2,'CLERK       ','CK1','2026-02-28',2,3,0,'','" +
      supplier + "','MDR-0001','MANDIRI'," + bank + ",'2026-03-05'," + checkAmount + ",'USD','','')");
  ASSERT_TRUE(check) << check.Error();
  EXPECT_EQ(check->rows[0][0].AsInteger(), 1);
  // One payment per call: both are of type PT1, though the calls name CD1 and CK1.
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.RPTransHdr where TrType = 'PT1' and Posted = 1"), "2");
  EXPECT_EQ(PassThroughRows("select Status from DBA.CA_CHECKBOOK where CheckNo = 'MDR-0001'"), "1");
}

TEST_P(DemoPaymentRunTest, TheRunIsPaidInCashAndByTheSuppliersReturn) {
  if (!Ready()) return;
  demo::DemoCompanyOptions options;
  options.administratorPassword = "demo-test-password";
  ASSERT_TRUE(demo::WriteDemoCompany(options));
  std::string sys = PassThroughRows("select Sys from DBA.APCollection where SiteID = 'JKT'");
  ASSERT_TRUE(server::PassThrough::Execute("NoResultCall DBA.APCollectionSheet('2026-02-28','JKT'," +
                                           sys + ",'SMJ')"));
  // The supplier with an open return of its own among those of the sheet.
  std::string supplier = PassThroughRows(
      "select min(b.SuppID) from DBA.APCollectionDtl a join DBA.RPTransHdr b on b.TRNo = "
      "a.InvoiceNo where b.CurrencyID = 'IDR' and exists (select 1 from DBA.VPaymentAllocated r "
      "where r.SuppID = b.SuppID and r.CurrencyID = 'IDR' and r.Discrepancy > 0 and r.SiteID = "
      "'JKT' and r.EntityID = 'SMJ')");
  ASSERT_FALSE(supplier.empty());
  std::string lines = PassThroughRows(
      "select a.InvoiceNo, a.Amount from DBA.APCollectionDtl a join DBA.RPTransHdr b on b.TRNo = "
      "a.InvoiceNo where b.SuppID = '" + supplier + "' order by a.InvoiceNo");
  // One ';' means exactly two rows, which the cutting below relies on: "A|100;B|250" gives cash
  // line A, return line B and its amount 250.
  ASSERT_EQ(std::count(lines.begin(), lines.end(), ';'), 1) << lines;
  std::string cashLine = lines.substr(0, lines.find('|'));
  std::string rest = lines.substr(lines.find(';') + 1);
  std::string returnLine = rest.substr(0, rest.find('|'));
  std::string returnLineAmount = rest.substr(rest.find('|') + 1);
  // Both tuples must have the same type for the braced list to compile, hence the empty text for
  // the return, which has no cash type.
  for (auto [invoice, type, cashType] :
       {std::tuple{cashLine, "1", "CD1"}, std::tuple{returnLine, "4", ""}}) {
    ASSERT_TRUE(server::PassThrough::Execute(
        "Update DBA.APCollectionDtl set Selected = 1, Type_ = " + std::string(type) +
        ", TRType = '" + cashType + "' where InvoiceNo = '" + invoice + "'"));
  }
  // Confirmed only after both lines are selected and given their kind.
  ASSERT_TRUE(server::PassThrough::Execute("Update DBA.APCollection set Confirm = 1 where Sys = " + sys));
  std::string cashAmount =
      PassThroughRows("select Amount from DBA.APCollectionDtl where InvoiceNo = '" + cashLine + "'");
  auto cash = server::PassThrough::Query(
      "Select DBA.AP_PaidCollRun('JKT'," + sys + ",'SMJ',2,'CLERK       ','CD1','2026-02-28',2,1,0,'','','','',0,null," +
      cashAmount + ",'','','')");
  ASSERT_TRUE(cash) << cash.Error();
  EXPECT_EQ(cash->rows[0][0].AsInteger(), 1);
  // Only the first row is used. For "R1|500;R2|70" the amount is cut to 500; with a single row the
  // search for ';' finds nothing and the cut runs to the end.
  std::string returned = PassThroughRows(
      "select TRNo, Discrepancy from DBA.VPaymentAllocated where SuppID = '" + supplier +
      "' and CurrencyID = 'IDR' and Discrepancy > 0 order by TRNo");
  std::string returnNo = returned.substr(0, returned.find('|'));
  core::Decimal open = *core::Decimal::Parse(
      returned.substr(returned.find('|') + 1, returned.find(';') - returned.find('|') - 1));
  // What the creation of payments proposes: the return's open amount, at most the lines'.
  core::Decimal amount = std::min(open, *core::Decimal::Parse(returnLineAmount));
  // Kind 4 pays by return: no cash type, but the return's number and the posting batch at the end.
  // With 300 open against a line of 500, the amount is 300.
  auto byReturn = server::PassThrough::Query(
      "Select DBA.AP_PaidCollRun('JKT'," + sys + ",'SMJ',2,'CLERK       ','','2026-02-28',0,4,0,'','" +
      supplier + "','','',0,null," + amount.ToString(4) + ",'IDR','" + returnNo + "','" +
      std::string(demo::kPostingBatch) + "')");
  ASSERT_TRUE(byReturn) << byReturn.Error();
  EXPECT_EQ(byReturn->rows[0][0].AsInteger(), 1);  // "1 AP Purchase Return has been allocated"
  // Equal only when the return is used up, so its open amount must not exceed the line's.
  EXPECT_EQ(PassThroughRows("select sum(Amount) from DBA.RPPmtAllocation where TrNo = '" + returnNo + "'"),
            PassThroughRows("select NetAmt from DBA.RPTransHdr where TrNo = '" + returnNo + "'"));
  // The cash line comes first because the lines were cut in invoice order; its return number stays
  // empty.
  EXPECT_EQ(PassThroughRows("select InvoiceNo, Type_, ReturnNo, Status from DBA.APCollectionDtlHistory "
                            "order by InvoiceNo"),
            cashLine + "|1||0;" + returnLine + "|4|" + returnNo + "|0");
  // Only the cash payment makes a cash document; the return adds none.
  EXPECT_EQ(PassThroughRows("select count(*) from DBA.CATRHdr"), "1");
}

// Without this the parameterised tests above would have no engine to run on.
TORVA_FOR_EACH_ENGINE(DemoPaymentRunTest);

}  // namespace
