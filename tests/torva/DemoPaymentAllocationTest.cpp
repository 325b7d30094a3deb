// The allocation windows on the demo company's books, played through the scripted driver
// on each engine as the administrator at JKT: each demo payment that allocates opens its
// allocation window, the approver's view and the unpaid-invoice lookup with its own rows,
// and the invoice-to-pay lookup offers the open instalments of its supplier.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "tests/support/PassThroughRows.h"
#include "tests/torva/DemoBooksTest.h"
#include "torva/payment/PaymentAllocationWindows.h"

namespace {

using testsupport::PassThroughRows;

// Adds nothing to the base fixture; it gives the tests below a suite name of their own to be
// instantiated under.
class DemoPaymentAllocationTest : public torvatest::DemoBooksTest {};

TEST_P(DemoPaymentAllocationTest, TheDemoPaymentsOpenTheAllocationWindowsWithTheirRows) {
  // A payment with several allocation rows comes out of the join several times, so distinct keeps
  // each one to a single pass of the loop.
  std::string payments = PassThroughRows(
      "select distinct H.Sys from DBA.RPTransHdr H join DBA.RPPmtAllocation A on A.TrNo = "
      "H.TrNo where H.SiteID = 'JKT' and H.TransCode = 12 order by H.Sys");
  ASSERT_FALSE(payments.empty());
  size_t checked = 0;
  // Rows arrive joined by semicolons. With "12;15" the first pass cuts "12" and moves to offset 3;
  // the second finds no separator, takes "15" and moves to the length, which ends the loop.
  for (size_t at = 0; at < payments.size(); ++checked) {
    size_t end = payments.find(';', at);
    std::string sys = payments.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? payments.size() : end + 1;
    SCOPED_TRACE("payment " + sys);
    quarn::RPT().SiteID = "JKT";
    quarn::RPT().Sys = std::stoi(sys);
    // The fetch by primary key needs SiteID and Sys set first. It fills the shared header buffer,
    // from which the number, currency and net amount are read below.
    ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
    std::string number = quarn::RPT().TrNo.Clipped();
    // Expected counts and totals are queried from the same books, so they follow the demo data
    // instead of being fixed here.
    std::string allocations = PassThroughRows(
        "select count(*) from DBA.RPPmtAllocation where TrNo = '" + number + "'");
    std::string total =
        PassThroughRows("select sum(Amount) from DBA.RPPmtAllocation where TrNo = '" + number + "'");
    Play(&torva::TAPPMTALLOCATION,
         "window \"Invoice to Pay\"\n"
         "  expect ?RPT:TrNo \"" + number + "\"\n"
         "  expect ?List rows " + allocations + "\n"
         "  press ?Close\n");
    Play(&torva::TAPPMTALLOCATION2,
         "window \"Invoice to pay\"\n"
         "  expect ?List rows " + allocations + "\n"
         "  press ?Close\n");
    std::string unpaid = PassThroughRows(
        "select count(*) from DBA.VAP_OUTSTANDING where PmtNo = '" + number +
        "' and CCY1 = '" + quarn::RPT().CurrencyID.Clipped() + "'");
    Play(&torva::SELECTVAP_UNPAIDINVOICE,
         "window \"Browse Unpaid Invoice Records...\"\n"
         "  expect ?List rows " + unpaid + "\n"
         "  press ?Close\n",
         runtime::kSelectRecord);
    // A lookup with no rows would also match a count of 0, so at least one row is required.
    EXPECT_NE(unpaid, "0");
    // What the payment has left after its allocations: a net amount of 2500000 with 2000000
    // allocated must give 500000.
    EXPECT_EQ(quarn::GLO_DiscrepancyAllocation().Value(),
              quarn::RPT().NetAmt.Value() - *core::Decimal::Parse(total));
  }
  EXPECT_GT(checked, 0u);
}

TEST_P(DemoPaymentAllocationTest, TheInvoiceToPayLookupOffersTheDemosOpenInstalments) {
  // Takes the lowest Sys whose supplier, currency and entity have an open instalment. Without a
  // match min yields null, which the next check stops before std::stoi.
  std::string open = PassThroughRows(
      "select min(H.Sys) from DBA.RPTransHdr H where H.SiteID = 'JKT' and H.TransCode = 12 and "
      "exists (select 1 from DBA.vInvoiceToPay V where V.SUPPID = H.SuppID and V.CurrencyID = "
      "H.CurrencyID and V.EntityID = H.EntityID and V.PaymentCloseFlag = 0 and "
      "round(V.Discrepancy, 2) <> 0)");
  ASSERT_NE(open, "");
  quarn::RPT().SiteID = "JKT";
  quarn::RPT().Sys = std::stoi(open);
  ASSERT_EQ(classlib::FileManager::ForFile("RPTRANSHDR").Fetch("RPT:PK"), classlib::kNoError);
  const quarn::RPTransHdr& payment = quarn::RPT();
  // Repeats the conditions of the exists clause above, so the count is at least 1; change both
  // together. A discrepancy of 0.004 rounds to 0 and is left out.
  std::string rows = PassThroughRows(
      "select count(*) from DBA.vInvoiceToPay V where V.SUPPID = '" + payment.SuppID.Clipped() +
      "' and V.CurrencyID = '" + payment.CurrencyID.Clipped() + "' and V.EntityID = '" +
      payment.EntityID.Clipped() + "' and V.PaymentCloseFlag = 0 and round(V.Discrepancy, 2) <> 0");
  quarn::GLO_APPicturePrice() = 2;
  Play(&torva::SELECT_APINVOICETOPAY,
       "window \"Browse Invoice to Pay Records...\"\n"
       "  expect ?List rows " + rows + "\n"
       "  press ?Close\n",
       runtime::kSelectRecord);
}

TORVA_FOR_EACH_ENGINE(DemoPaymentAllocationTest);

}  // namespace
