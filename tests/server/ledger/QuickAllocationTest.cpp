// The allocation window's entry strip (RP_QuickAllocation): an allocation added and
// changed, the open instalments it leaves in vInvoiceToPay, and each refusal, after which
// the document's allocations are as they were.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/ledger/AllocationTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

class QuickAllocationTest : public AllocationTest {
 protected:
  // Gives amount, paid, discrepancy, unapproved payment and close flag of instalment 1, parted by
  // spaces. A failed query and a missing row both give "none", so either shows up as a plain
  // mismatch in the comparison.
  std::string OpenInstalment(long long sys) {
    auto rows = db_->QueryOnce(
        server::SqlText::Spell(*db_, "SELECT {Amount}, {AmtPaid}, {Discrepancy}, {UnapprovePayment}, "
                                     "{PaymentCloseFlag} FROM {vInvoiceToPay} WHERE {SiteID} = 'S1' "
                                     "AND {Sys} = ? AND {No_} = 1"),
        std::vector<SqlValue>{SqlValue::Integer(sys)});
    if (!rows || rows->rows.empty()) return "none";
    std::string text;
    // The first four columns are decimals and get four places each; the flag in the fifth is read
    // as text. Fixed places make the results comparable as strings.
    for (size_t c = 0; c < 4; ++c) text += rows->rows[0][c].AsDecimal().ToString(4) + " ";
    return text + rows->rows[0][4].AsText();
  }
};

TEST_P(QuickAllocationTest, AddsAndChangesAnAllocationOfTheDocument) {
  Invoice(1, "PI-1", Decimal(1000));
  Payer(2, ":P1", Decimal(600));
  server::Status added = Allocate(":P1", 1, "400.25");
  ASSERT_TRUE(added) << added.Message();
  EXPECT_EQ(Allocations(":P1"), "1/1 400.2500");
  // The invoice is approved (its final number), the payer not yet.
  EXPECT_EQ(OpenInstalment(1), "1000.0000 400.2500 599.7500 400.2500 0");
  // Mode 1 replaces the old amount instead of adding to it. The old 400.25 counts as free again,
  // so 599.75 + 400.25 = 1000 is just allowed; added on top it would have made 1400.25.
  server::Status changed = Allocate(":P1", 1, "1000", 1, 1, 1);
  ASSERT_TRUE(changed) << changed.Message();
  EXPECT_EQ(Allocations(":P1"), "1/1 1000.0000");
  EXPECT_EQ(OpenInstalment(1), "1000.0000 1000.0000 0.0000 1000.0000 0");
  // Once the payer has its number its allocations are approved ones.
  Number(2, "PY-1");
  EXPECT_EQ(OpenInstalment(1), "1000.0000 1000.0000 0.0000 0.0000 0");
}

TEST_P(QuickAllocationTest, SecondCurrencyDiscrepancyInTheHomeCurrency) {
  Invoice(1, "PI-1", Decimal(100), "USD");
  // Nothing is allocated to the invoice, so all 100 dollars are open, and the view must show them
  // at the dollar rate of period 2, rounded to four places.
  auto home = Value(*db_, "SELECT {Discrepancy1} FROM {vInvoiceToPay_Ccy1} WHERE {Sys} = 1");
  EXPECT_EQ(home.AsDecimal().ToString(4), (DollarRate(2) * Decimal(100)).Round(4).ToString(4));
}

// Mode 0 adds an allocation and mode 1 changes the existing one. The reason is a fragment looked
// for inside the message, not the whole text.
struct Refusal {
  std::string name;
  std::string trNo;
  long long invoice;
  std::string amount;
  int mode;
  std::string reason;
};

TEST_P(QuickAllocationTest, RefusesAndChangesNothing) {
  Invoice(1, "PI-1", Decimal(1000));
  // PI-3 belongs to another supplier and PI-4 is in another currency. Both get an open instalment
  // of 50, so an allocation of 10 would fit and the amount cannot be what is refused.
  Add({.sys = 3, .trNo = "PI-3", .kind = 1, .supplier = "SUP2", .net = Decimal(50),
       .lines = {TestLine{"ITEM1", Decimal(50)}}});
  Instalment(3, 1, Decimal(50));
  Add({.sys = 4, .trNo = "PI-4", .kind = 1, .currency = "EUR", .net = Decimal(50),
       .lines = {TestLine{"ITEM1", Decimal(50)}}});
  Instalment(4, 1, Decimal(50));
  Payer(2, ":P1", Decimal(600));
  Payer(5, ":P5", Decimal(600));
  Payer(6, "PY-6", Decimal(600));  // approved at its final number
  // These two leave 1000 - 400 - 100 = 500 of PI-1 open. That is the limit for a new allocation; a
  // change of the 400 may go up to 500 + 400 = 900. The refused amounts lie 0.0001 above each
  // limit.
  ASSERT_TRUE(Allocate(":P1", 1, "400"));
  ASSERT_TRUE(Allocate(":P5", 1, "100"));
  // A payer one of whose two approvers has approved.
  for (int approver : {1, 2}) {
    // Written after :P5 got its allocation, since a single tick is enough to have the payer
    // refused as approved and the 100 could no longer be entered.
    ASSERT_TRUE(Insert(*db_, "RPTrHdrApproval",
                       {{"SiteID", SqlValue::Text("S1")}, {"Sys", SqlValue::Integer(5)},
                        {"ApproverNo", SqlValue::Integer(approver)},
                        {"ApproverID", SqlValue::Text("BOSS" + std::to_string(approver))},
                        {"Approved", SqlValue::Integer(approver == 1 ? 1 : 0)}}));
  }
  const std::vector<Refusal> refusals = {
      {"UnknownDocument", ":NONE", 1, "10", 0, "there is no document"},
      {"ApprovedDocument", "PY-6", 1, "10", 0, "is approved"},
      {"PartlyApprovedDocument", ":P5", 1, "10", 0, "is approved"},
      {"ZeroAmount", ":P1", 1, "0", 0, "must be above 0"},
      {"NegativeAmount", ":P1", 1, "-5", 0, "must be above 0"},
      {"OtherSupplier", ":P1", 3, "10", 0, "of supplier SUP2"},
      {"OtherCurrency", ":P1", 4, "10", 0, "is in EUR"},
      {"MoreThanOutstanding", ":P1", 1, "500.0001", 0, "is more than the 500.0000"},
      {"ChangeMoreThanOutstandingAndOldAmount", ":P1", 1, "900.0001", 1, "is more than the 900.0000"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    server::Status refused = Allocate(r.trNo, r.invoice, r.amount, 1, r.mode, 1);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Message().find(r.reason), std::string::npos) << refused.Message();
    // All three payers are checked after every refusal, so a change made to a payer other than the
    // one named would be noticed as well.
    EXPECT_EQ(Allocations(":P1"), "1/1 400.0000");
    EXPECT_EQ(Allocations(":P5"), "1/1 100.0000");
    EXPECT_EQ(Allocations("PY-6"), "");
  }
}

TORVA_FOR_EACH_ENGINE(QuickAllocationTest);

}  // namespace
}  // namespace ledgertest
