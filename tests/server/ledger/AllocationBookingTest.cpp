// What an allocation books in the home currencies: a dollar invoice of 1,000 at 15,000
// paid at 15,500 in its own period, and in the next period after a closing rate of 15,200
// (the realised difference, the reversal of the unrealised difference and the payment's
// journal lines); a rupiah pair across periods, which has its differences in the second
// currency only; a payment of more allocations than one statement marks, each booked with
// its own amounts; and unposting, which unbooks them and leaves the balances as they were.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/routines/allocation/AllocationStore.h"
#include "tests/server/ledger/AllocationTest.h"

namespace ledgertest {
namespace {

struct WorkedCase {
  std::string name;
  std::string currency;
  Decimal amount;
  int payPeriod;
  int payRatePeriod;
  std::string booking;  // InvHome1 PayHome1 InvCarry1 PayCarry1 | the same for basis 2
  std::vector<std::string> lines;
};

std::vector<WorkedCase> Cases() {
  return {
      {"DollarsInTheSamePeriod", "USD", Decimal(1000), 2, 3,
       "15000000.0000 15500000.0000 15000000.0000 15500000.0000 | "
       "1000.0000 1000.0000 1000.0000 1000.0000",
       {"AP|9002|1000.0000|15500000.0000|1000.0000", "CTR|9003|-1000.0000|-15500000.0000|-1000.0000",
        "AP|9002|0.0000|-500000.0000|0.0000", "FX|9016|0.0000|500000.0000|0.0000"}},
      {"DollarsInTheNextPeriod", "USD", Decimal(1000), 3, 3,
       "15000000.0000 15500000.0000 15200000.0000 15500000.0000 | "
       "1000.0000 1000.0000 1000.0000 1000.0000",
       {"AP|9002|1000.0000|15500000.0000|1000.0000", "CTR|9003|-1000.0000|-15500000.0000|-1000.0000",
        "AP|9002|0.0000|-300000.0000|0.0000", "FX|9016|0.0000|500000.0000|0.0000",
        "UFXREV|9017|0.0000|-200000.0000|0.0000"}},
      {"RupiahInTheNextPeriod", "IDR", Decimal(15000000), 3, 3,
       "15000000.0000 15000000.0000 15000000.0000 15000000.0000 | "
       "1000.0000 967.7419 986.8421 967.7419",
       {"AP|9002|15000000.0000|15000000.0000|967.7419",
        "CTR|9003|-15000000.0000|-15000000.0000|-967.7419", "AP|9002|0.0000|0.0000|19.1002",
        "FX|9016|0.0000|0.0000|-32.2581", "UFXREV|9017|0.0000|0.0000|13.1579"}},
  };
}

class AllocationBookingTest : public AllocationTest {
 protected:
  void SetUp() override {
    AllocationTest::SetUp();
    if (!Ready()) return;
    WorkedRates();
  }

  std::string Booking(const std::string& trNo) {
    auto rows = db_->QueryOnce(
        server::SqlText::Spell(*db_, "SELECT {InvHome1}, {PayHome1}, {InvCarry1}, {PayCarry1}, "
                                     "{InvHome2}, {PayHome2}, {InvCarry2}, {PayCarry2} FROM "
                                     "{RPPmtAllocation} WHERE {TrNo} = ?"),
        std::vector<server::SqlValue>{server::SqlValue::Text(trNo)});
    if (!rows || rows->rows.empty()) return "none";
    std::string text;
    for (size_t c = 0; c < 8; ++c)
      text += (c == 0 ? "" : c == 4 ? " | " : " ") + rows->rows[0][c].AsDecimal().ToString(4);
    return text;
  }
  // A posted dollar invoice of 1,000 and a payment of it in period payPeriod, allocated
  // in the payment and numbered, not yet posted.
  void DollarPayment(int payPeriod) {
    Invoice(1, "PI-1", Decimal(1000), "USD");
    ASSERT_TRUE(Post(1));
    Payer(2, ":PY-1", Decimal(1000), "USD", payPeriod, payPeriod);
    ASSERT_TRUE(Allocate(":PY-1", 1, "1000"));
    Number(2, "PY-1");
  }
  std::string Balances(const std::string& supplier) {
    return testsupport::PassThroughRows(
        "select PeriodID, Purchase, Payment, DB_Adjust, CR_Adjust from DBA.APBalance where "
        "SuppID = '" + supplier + "' order by PeriodID");
  }
};

TEST_P(AllocationBookingTest, WorkedTableOfExchangeDifferences) {
  long long base = 0;
  for (const WorkedCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::string supplier = c.currency == "IDR" ? "SUP1" : "SUP2";
    base += 10;
    std::string invoiceNo = "PI-" + std::to_string(base), payNo = "PY-" + std::to_string(base);
    Invoice(base, invoiceNo, c.amount, c.currency);
    ASSERT_TRUE(Post(base));
    std::string before = Balances(supplier);
    Payer(base + 1, ":" + payNo, c.amount, c.currency, c.payPeriod, c.payRatePeriod);
    server::Status allocated = Allocate(":" + payNo, base, c.amount.ToString(4));
    ASSERT_TRUE(allocated) << allocated.Message();
    Number(base + 1, payNo);
    server::Status posted = Post(base + 1);
    ASSERT_TRUE(posted) << posted.Message();
    EXPECT_EQ(Booking(payNo), c.booking);
    std::string expected;
    for (const std::string& line : c.lines) expected += (expected.empty() ? "" : ";") + line;
    EXPECT_EQ(JournalLines(payNo), expected);
    EXPECT_EQ(Allocations(payNo), std::to_string(base) + "/1 " + c.amount.ToString(4) + " booked");

    server::Status unposted = Unpost(base + 1);
    ASSERT_TRUE(unposted) << unposted.Message();
    EXPECT_EQ(Allocations(payNo), std::to_string(base) + "/1 " + c.amount.ToString(4));
    EXPECT_EQ(Booking(payNo), "0.0000 0.0000 0.0000 0.0000 | 0.0000 0.0000 0.0000 0.0000");
    EXPECT_EQ(Balances(supplier), before);
    ASSERT_TRUE(Unpost(base));
  }
}

TEST_P(AllocationBookingTest, SupplierBalanceTakesTheDifferencesAsAdjustments) {
  DollarPayment(3);
  ASSERT_TRUE(Post(2));
  // The realised loss of 500,000 raises the payable, the reversal of 200,000 lowers it.
  EXPECT_EQ(Balances("SUP2"),
            "2|15000000|0|0|0;3|0|15500000|200000|500000");
}

TEST_P(AllocationBookingTest, PostingRefusesAMissingClosingRateForTheReversal) {
  DollarPayment(4);
  // The payment in period 4 has the closing rate of period 3 it needs; the invoice is
  // carried at the same closing rate, which is removed here.
  ASSERT_TRUE(Execute(*db_, "UPDATE {PXPeriod} SET {ClosingRateID} = 0 WHERE {PeriodID} = 3"));
  server::Status posted = Post(2);
  ASSERT_FALSE(posted);
  EXPECT_EQ(Allocations("PY-1"), "1/1 1000.0000");
  EXPECT_EQ(Posted(2), 0);
}

TEST_P(AllocationBookingTest, EachOfManyAllocationsIsBookedAndUnbookedWithItsOwnAmounts) {
  // A dollar invoice whose instalment k is of k dollars, all paid by one payment at
  // 15,500 (the invoice's rate is 15,000), one allocation for each instalment.
  const long long count = static_cast<long long>(server::AllocationStore::kRowsPerStatement) + 3;
  const Decimal total(count * (count + 1) / 2);
  Add({.sys = 1, .trNo = "PI-1", .kind = 1, .supplier = "SUP2", .period = 2, .ratePeriod = 2,
       .currency = "USD", .net = total, .lines = {TestLine{"ITEM1", total}}});
  for (long long k = 1; k <= count; ++k) Instalment(1, k, Decimal(k));
  ASSERT_TRUE(Post(1));
  Payer(2, ":PY-1", total, "USD", 2, 3);
  for (long long k = 1; k <= count; ++k) {
    server::Status allocated = Allocate(":PY-1", 1, std::to_string(k), k);
    ASSERT_TRUE(allocated) << allocated.Message();
  }
  Number(2, "PY-1");
  auto bookings = [&] {
    auto rows = db_->QueryOnce(
        server::SqlText::Spell(*db_, "SELECT {SchNo_}, {Amount}, {Booked}, {BookedPeriodID}, "
                                     "{InvHome1}, {PayHome1}, {InvCarry1}, {PayCarry1}, "
                                     "{PayHome2} FROM {RPPmtAllocation} WHERE {TrNo} = 'PY-1' "
                                     "ORDER BY {SchNo_}"));
    EXPECT_TRUE(rows) << rows.Error();
    return rows ? rows->rows : std::vector<server::SqlRow>{};
  };
  server::Status posted = Post(2);
  ASSERT_TRUE(posted) << posted.Message();
  std::vector<server::SqlRow> booked = bookings();
  ASSERT_EQ(booked.size(), static_cast<size_t>(count));
  for (long long k = 1; k <= count; ++k) {
    const server::SqlRow& r = booked[k - 1];
    SCOPED_TRACE("instalment " + std::to_string(k));
    EXPECT_EQ(r[0].AsInteger(), k);
    EXPECT_EQ(r[2].AsInteger(), 1);
    EXPECT_EQ(r[3].AsInteger(), 2);
    EXPECT_EQ(r[4].AsDecimal(), Decimal(k * 15000));
    EXPECT_EQ(r[5].AsDecimal(), Decimal(k * 15500));
    EXPECT_EQ(r[6].AsDecimal(), Decimal(k * 15000));
    EXPECT_EQ(r[7].AsDecimal(), Decimal(k * 15500));
    EXPECT_EQ(r[8].AsDecimal(), Decimal(k));
  }
  // The realised loss of 500 rupiah a dollar, on the whole amount.
  EXPECT_NE(JournalLines("PY-1").find("FX|9016|0.0000|" + (total * Decimal(500)).ToString(4)),
            std::string::npos)
      << JournalLines("PY-1");

  server::Status unposted = Unpost(2);
  ASSERT_TRUE(unposted) << unposted.Message();
  for (const server::SqlRow& r : bookings()) {
    SCOPED_TRACE("instalment " + std::to_string(r[0].AsInteger()));
    EXPECT_EQ(r[2].AsInteger(), 0);
    EXPECT_EQ(r[3].AsInteger(), 0);
    EXPECT_EQ(r[4].AsDecimal(), Decimal());
    EXPECT_EQ(r[5].AsDecimal(), Decimal());
  }
}

TORVA_FOR_EACH_ENGINE(AllocationBookingTest);

}  // namespace
}  // namespace ledgertest
