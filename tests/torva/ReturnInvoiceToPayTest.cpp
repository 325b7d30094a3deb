// "Invoice to Pay..." of the purchase return form on each engine: the return is allocated
// to an invoice instalment of its supplier through the allocation window, on the books of
// the allocation windows' tests, whose login has no entity range: the return keeps its
// entity though the form's entity drop cannot show it.

#include <string>

#include "PaymentAllocationTest.h"
#include "platform/runtime/Globals.h"
#include "torva/returns/form/ReturnFormWindows.h"

namespace allocationtest {
namespace {

class ReturnInvoiceToPayTest : public PaymentAllocationTest {
 protected:
  static void OpenReturn() { torva::fPurchaseInvoiceReturn(0); }
};

TEST_P(ReturnInvoiceToPayTest, InvoiceToPayAllocatesTheReturnToAnInstalment) {
  // The form's currency drop shows the return's currency.
  Sql("insert into DBA.PXCurrency (CurrencyID, Description) values ('USD', 'Dollar')");
  // The return waits for its approver: an approved one takes no allocation.
  Sql("insert into DBA.RPTrHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved) values "
      "('JKT', 20, 1, 'ANN', 0)");
  Header(20, 2, "PR-20", "USD", "60", 3);
  quarn::GLO_CurrentPeriod() = 3;
  LoadPayment(20);
  Played played = Play(R"(
window "torva$torva057"
  expect ?Payment enabled
  press ?Payment
window "Invoice to Pay"
  expect ?RPT:TrNo "PR-20"
  press ?LookupInstalment
window "Browse Invoice to Pay Records..."
  choose ?List "PI-A"
  press ?Select
window "Invoice to Pay"
  expect ?LOC:TAMOUNT3 "60.00"
  press ?Save
  expect ?LOC:TOTAL_ALOKASI "60.00"
  press ?Close
window "torva$torva057"
  press ?Cancel
)",
                       &OpenReturn, runtime::kChangeRecord);
  EXPECT_EQ(played.failures, Strings{});
  EXPECT_EQ(Rows("select TrNo, SchSys, SchNo_, FromMovt from DBA.RPPmtAllocation"), "PR-20|1|1|0");
  EXPECT_EQ(Rows("select count(*) from DBA.RPPmtAllocation where Amount = 60"), "1");
}

TORVA_FOR_EACH_ENGINE(ReturnInvoiceToPayTest);

}  // namespace
}  // namespace allocationtest
