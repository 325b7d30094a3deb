// The amounts of a payment run's payments, on each engine. The rounding (what a payment
// pays above its lines) is held against the AP rounding write-off's limits, as the
// creation of payments asks (AP_CheckPaymentRunRounding) and as the payment itself
// checks it: over a Cash line of 100.00 with a limit of 1.00 and of 10 %. A Return
// allocates the supplier's return to its Return lines in key order, each taking what is
// left up to its amount, booked at once; the return's open rest follows. Curr_Conv
// converts between any two currencies through the home currency, 0 without a rate.

#include <gtest/gtest.h>

#include <string>

#include "server/drivers/Transaction.h"
#include "tests/server/ledger/PaymentRunTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

class PaymentRunAmountsTest : public PaymentRunTest {
 protected:
  void Setting(const char* name, const char* value) {
    ASSERT_TRUE(Execute(*db_, "DELETE FROM {PXConfig} WHERE {Name} = ?", {SqlValue::Text(name)}));
    ASSERT_TRUE(Insert(*db_, "PXConfig",
                       {{"Name", SqlValue::Text(name)}, {"Scope1", SqlValue::Text("G")},
                        {"Scope2", SqlValue::Text("G")}, {"Value", SqlValue::Text(value)}}));
  }
  static long long Query(const std::string& sql) {
    auto answer = server::PassThrough::Query(sql);
    EXPECT_TRUE(answer) << answer.Error();
    return answer ? answer->rows[0][0].AsInteger() : -1;
  }
  Decimal Converted(const std::string& sql) {
    auto answer = server::PassThrough::Query(sql);
    EXPECT_TRUE(answer) << answer.Error();
    return answer ? answer->rows[0][0].AsDecimal() : Decimal(-1);
  }
};

TEST_P(PaymentRunAmountsTest, ARoundingIsPaidOnlyWithinEveryTickedLimitAndWithAList) {
  if (!Ready()) return;
  DueInvoice(1, "INV1", "PS1", "IDR", D("100"), "2026-02-15");
  ASSERT_EQ(NewRun("2026-02-20"), 1);
  ASSERT_TRUE(Fill(1));
  Plan(1, "INV1", 1, "CD1", "100");
  ASSERT_TRUE(Confirm(1));
  Setting("APFix_LimitAmt", "1");
  Setting("APFix_LimitPct", "10");
  struct Case {
    const char* name;
    const char* useAmount;
    const char* usePercent;
    const char* limitAmount;
    const char* rounding;
    const char* list;
    long long checked;  // AP_CheckPaymentRunRounding's answer of a positive rounding
    long long paid;     // AP_PaidCollRun's answer; -1 refused
  } const cases[] = {
      {"Equal", "1", "1", "1", "0", "", 0, 1},
      {"WithinBoth", "1", "1", "1", "0.05", "RND", 0, 1},
      {"BeyondTheAmount", "1", "1", "1", "2", "RND", 1, -1},
      {"BeyondThePercentage", "1", "1", "1000", "11", "RND", 1, -1},
      {"AnAmountLimitUnticked", "0", "1", "1", "2", "RND", 0, 1},
      {"NoLimitTicked", "0", "0", "1000", "0.05", "RND", 1, -1},
      {"LessWithoutList", "1", "1", "1", "-0.50", "", 0, -1},
      {"LessWithAList", "1", "1", "1", "-0.50", "RND", 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    server::Transaction undone(*db_);
    ASSERT_TRUE(undone.Started());
    Setting("APFix_UseAmt", k.useAmount);
    Setting("APFix_UsePct", k.usePercent);
    Setting("APFix_LimitAmt", k.limitAmount);
    Decimal rounding = D(k.rounding);
    if (rounding > Decimal()) {
      EXPECT_EQ(Query("Select DBA.AP_CheckPaymentRunRounding('S1',1,'1',2,'IDR'," +
                      std::string(k.rounding) + ",'CD1','')"),
                k.checked);
    }
    auto paid = PayRun(Pay{.rounding = k.rounding, .roundingList = k.list,
                           .amount = (D("100") + rounding).ToString(4)});
    if (k.paid < 0) {
      EXPECT_FALSE(paid);
      EXPECT_EQ(Count("SELECT count(*) FROM {CATRHdr}") + Count("SELECT count(*) FROM "
                                                                "{RPPmtAllocation}"),
                0);
      continue;
    }
    ASSERT_TRUE(paid) << paid.Error();
    EXPECT_EQ(*paid, k.paid);
    EXPECT_EQ(Rows("SELECT {Amount}, {Rounding}, {RoundListID} FROM {CATRHdr}", {0, 1}),
              (D("100") + rounding).ToString(4) + "|" + rounding.ToString(4) + "|" +
                  (rounding.IsZero() ? "" : k.list));
    // The payment pays the lines; the rounding stays with the cash document.
    EXPECT_EQ(Rows("SELECT {NetAmt} FROM {RPTransHdr} WHERE {TransCode} = 12", {0}), "100.0000");
  }
}

TEST_P(PaymentRunAmountsTest, CurrConvConvertsThroughTheHomeCurrencyAndGivesZeroWithoutARate) {
  if (!Ready()) return;
  Decimal dollars = D("100") * DollarRate(2);
  EXPECT_EQ(Converted("select DBA.Curr_Conv(2,'USD','IDR',100)"), dollars);
  EXPECT_EQ(Converted("select DBA.Curr_Conv(2,'IDR','IDR',12.34567)"), D("12.3457"));
  EXPECT_EQ(Converted("select DBA.Curr_Conv(2,'EUR','USD',10)"),
            (D("10") * EuroRate(2) / DollarRate(2)).Round(4));
  EXPECT_EQ(Converted("select DBA.Curr_Conv(2,'JPY','IDR',10)"), Decimal());
  EXPECT_EQ(Converted("select DBA.Curr_Conv(99,'USD','IDR',10)"), Decimal());
  // Inside a query's sum, as the creation of payments totals its lines.
  ASSERT_TRUE(Insert(*db_, "PXCurrency", {{"CurrencyID", SqlValue::Text("USD")}}));
  EXPECT_EQ(Converted("select sum(DBA.Curr_Conv(2,CurrencyID,'IDR',100)) from DBA.PXCurrency"),
            dollars);
}

TEST_P(PaymentRunAmountsTest, AReturnSettlesTheReturnLinesInKeyOrderUpToItsAmount) {
  if (!Ready()) return;
  ASSERT_TRUE(Insert(*db_, "APSupplier",
                     {{"SuppID", SqlValue::Text("PS4")}, {"SuppName", SqlValue::Text("PS4")},
                      {"CurrencyID", SqlValue::Text("IDR")}, {"GL_GroupID", SqlValue::Text("G1")}}));
  DueInvoice(1, "INVA", "PS4", "IDR", D("60"), "2026-02-15");
  DueInvoice(2, "INVB", "PS4", "IDR", D("40"), "2026-02-15");
  ASSERT_EQ(NewRun("2026-02-20"), 1);
  ASSERT_TRUE(Fill(1));
  Plan(1, "INVA", 4, "", "60");
  Plan(1, "INVB", 4, "", "40");
  ASSERT_TRUE(Confirm(1));
  EXPECT_EQ(Rows("SELECT {SuppID}, {CurrencyID} FROM {VPaymentRunCcyReturn}", {}), "PS4|IDR");
  struct Case {
    const char* name;
    const char* returned;
    const char* amount;
    std::string allocated;
    const char* second;  // what the second line took
    const char* rest;
  } const cases[] = {
      {"OpenFor80", "80", "80", "1|60.0000|1|1;2|20.0000|1|1", "20.0000", "0.0000"},
      {"OpenFor120", "120", "100", "1|60.0000|1|1;2|40.0000|1|1", "40.0000", "20.0000"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    server::Transaction undone(*db_);
    ASSERT_TRUE(undone.Started());
    Payer(10, ":RET", D(k.returned), "IDR", 2, 2, 2);
    ASSERT_TRUE(Execute(*db_, "UPDATE {RPTransHdr} SET {SuppID} = 'PS4' WHERE {Sys} = 10"));
    Number(10, "RET1");
    ASSERT_TRUE(Post(10));
    Pay pay{.cashType = "", .kind = 4, .supplier = "PS4", .amount = k.amount, .currency = "IDR",
            .returnNo = "RET1", .batch = kBatch, .ratePeriod = 0};
    Pay empty = pay;
    empty.batch = "";
    auto refused = PayRun(empty);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Error().find("AP Batch ID not found"), std::string::npos);
    Pay tooMuch = pay;
    tooMuch.amount = std::string(k.returned) + ".01";
    EXPECT_FALSE(PayRun(tooMuch));
    auto paid = PayRun(pay);
    ASSERT_TRUE(paid) << paid.Error();
    EXPECT_EQ(*paid, 1);  // "1 AP Purchase Return has been allocated"
    EXPECT_EQ(Rows("SELECT {SchSys}, {Amount}, {FromMovt}, {Booked} FROM {RPPmtAllocation} "
                   "WHERE {TrNo} = 'RET1' ORDER BY {SchSys}",
                   {1}),
              k.allocated);
    EXPECT_EQ(Rows("SELECT {Discrepancy} FROM {VPaymentAllocated} WHERE {TRNo} = 'RET1'", {0}),
              k.rest);
    EXPECT_EQ(Rows("SELECT {InvoiceNo}, {Type_}, {Amount}, {ReturnNo}, {Status} FROM "
                   "{APCollectionDtlHistory} ORDER BY {InvoiceNo}",
                   {2}),
              "INVA|4|60.0000|RET1|0;INVB|4|" + std::string(k.second) + "|RET1|0");
    // Paid: the lines are not allocated twice.
    auto again = PayRun(pay);
    EXPECT_FALSE(again && *again != 0);
    ExpectLedgerInvariants();
  }
}

TORVA_FOR_EACH_ENGINE(PaymentRunAmountsTest);

}  // namespace
}  // namespace ledgertest
