// The rounding write-off on the database (RP_FixDiscrepancy), on each engine, over posted
// rupiah documents with open rests: an invoice with 0.50 of 100 left, one with 100 of
// 1,000 left, an unpaid one of 10, one paid in full, and a payment with 1 of 200 unallocated. Each rest
// within every ticked limit gets one adjustment on the contra account, allocated to it
// (FromMovt 2): a debit adjustment for an instalment's rest, a credit adjustment for the
// payer's. The settings that are no longer valid, a missing closing rate and a closed
// period refuse the run with nothing written.

#include <gtest/gtest.h>

#include <string>

#include "server/PassThrough.h"
#include "server/drivers/Transaction.h"
#include "tests/server/ledger/AllocationTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

class WriteOffRoutineTest : public AllocationTest {
 protected:
  void SetUp() override {
    AllocationTest::SetUp();
    if (!Ready()) return;
    for (auto [type, kind] : {std::pair{"TCN", 11}, std::pair{"TDN", 32}}) {
      ASSERT_TRUE(Insert(*db_, "RPTRType",
                         {{"TrType", SqlValue::Text(type)}, {"Description", SqlValue::Text(type)},
                          {"Numbering", SqlValue::Text("3")}, {"CL", SqlValue::Integer(4)},
                          {"TransCode", SqlValue::Integer(kind)}, {"RP_", SqlValue::Integer(0)},
                          {"System_", SqlValue::Integer(0)}, {"EntityID", SqlValue::Text("E1")}}));
    }
    Invoice(1, ":S1-1", D("100"));
    Invoice(2, ":S1-2", D("1000"));
    Invoice(3, ":S1-3", D("10"));
    Invoice(7, ":S1-7", D("199"));
    Payer(4, ":S1-4", D("99.5"));
    Payer(5, ":S1-5", D("900"));
    Payer(6, ":S1-6", D("200"));
    ASSERT_TRUE(Allocate(":S1-4", 1, "99.5"));
    ASSERT_TRUE(Allocate(":S1-5", 2, "900"));
    ASSERT_TRUE(Allocate(":S1-6", 7, "199"));
    const char* numbers[] = {"PI-A", "PI-B", "PI-U", "PY-A", "PY-B", "PY-C", "PI-D"};
    for (long long sys = 1; sys <= 7; ++sys) Number(sys, numbers[sys - 1]);
    for (long long sys = 1; sys <= 7; ++sys) ASSERT_TRUE(Post(sys)) << sys;
  }

  static Decimal D(const char* text) { return *Decimal::Parse(text); }

  static core::Result<server::QueryResult> WriteOff(const std::string& limits,
                                                    const std::string& types = "'TDN','TCN'",
                                                    long long contra = account::kContra,
                                                    int unpaid = 0) {
    return server::PassThrough::Query("select DBA.RP_FixDiscrepancy(0,2,'E1'," + limits + "," +
                                      types + "," + std::to_string(contra) + ",'CLERK       '," +
                                      std::to_string(unpaid) + ")");
  }
  // The write-off adjustments, "reference kind amount" each, with what they allocate.
  std::string WrittenOff() {
    auto rows = db_->QueryOnce(server::SqlText::Spell(
        *db_, "SELECT a.{TrManualRef}, a.{TransCode}, a.{NetAmt}, a.{COAID}, p.{TrNo}, "
              "i.{TrNo}, p.{Amount}, p.{FromMovt} FROM {RPTransHdr} a JOIN {RPPmtAllocation} p ON "
              "(a.{TransCode} = 32 AND p.{TrNo} = a.{TrNo}) OR (a.{TransCode} = 11 AND "
              "p.{SchSys} = a.{Sys} AND p.{SchSiteID} = a.{SiteID}) JOIN {RPTransHdr} i ON "
              "i.{SiteID} = p.{SchSiteID} AND i.{Sys} = p.{SchSys} WHERE a.{TransCode} IN (11, 32) "
              "ORDER BY a.{TrManualRef}"));
    if (!rows) return "error: " + rows.Error();
    std::string text;
    for (const server::SqlRow& r : rows->rows) {
      text += (text.empty() ? "" : ";") + r[0].AsText() + " " + r[1].AsText() + " " +
              r[2].AsDecimal().ToString(2) + " on " + r[3].AsText() + ": " +
              std::string(core::Trim(r[4].AsText())) + " pays " +
              std::string(core::Trim(r[5].AsText())) + " " + r[6].AsDecimal().ToString(2) +
              " from " + r[7].AsText();
    }
    return text;
  }
};

TEST_P(WriteOffRoutineTest, EachRestWithinEveryTickedLimitIsWrittenOff) {
  if (!Ready()) return;
  const std::string a = "PI-A 32 0.50 on 9015: TDN00020001 pays PI-A 0.50 from 2";
  const std::string b = "PI-B 32 100.00 on 9015: TDN00020001 pays PI-B 100.00 from 2";
  const std::string c = "PY-C 11 1.00 on 9015: PY-C pays TCN00020001 1.00 from 2";
  struct Case {
    const char* name;
    const char* limits;  // useAmt, amt, usePct, pct
    int unpaid;
    long long count;
    std::string written;
  } const cases[] = {
      {"AnAmountOfOneTakesTheRestsUpToOne", "1,1,0,0", 0, 2, a + ";" + c},
      {"APercentOfOneTakesTheSmallShares", "0,0,1,1", 0, 2, a + ";" + c},
      {"BothLimitsMustHold", "1,50,1,20", 0, 2, a + ";" + c},
      {"ExactlyAtTheLimits", "1,100,1,10", 0, 3,
       "PI-A 32 0.50 on 9015: TDN00020001 pays PI-A 0.50 from 2;"
       "PI-B 32 100.00 on 9015: TDN00020002 pays PI-B 100.00 from 2;" + c},
      {"BelowEveryRest", "1,0.25,0,0", 0, 0, ""},
      {"UnpaidInvoicesWhenAsked", "1,10,0,0", 1, 3,
       a + ";PI-U 32 10.00 on 9015: TDN00020002 pays PI-U 10.00 from 2;" + c},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    server::Transaction undone(*db_);
    ASSERT_TRUE(undone.Started());
    auto count = WriteOff(k.limits, "'TDN','TCN'", account::kContra, k.unpaid);
    ASSERT_TRUE(count) << count.Error();
    EXPECT_EQ(count->rows[0][0].AsInteger(), k.count);
    EXPECT_EQ(WrittenOff(), k.written);
  }
}

TEST_P(WriteOffRoutineTest, SettingsThatAreNoLongerValidRefuseTheRun) {
  if (!Ready()) return;
  struct Case {
    const char* name;
    const char* prepare;
    std::string types;
    long long contra;
    const char* message;
  } const cases[] = {
      {"ACreditTypeAsDebitType", "", "'TCN','TCN'", account::kContra,
       "debit adjustment type 'TCN' is not valid"},
      {"AManuallyNumberedType", "UPDATE {RPTRType} SET {Numbering} = '1' WHERE {TrType} = 'TDN'",
       "'TDN','TCN'", account::kContra, "debit adjustment type 'TDN' is not valid"},
      {"ASystemType", "UPDATE {RPTRType} SET {System_} = 1 WHERE {TrType} = 'TCN'", "'TDN','TCN'",
       account::kContra, "credit adjustment type 'TCN' is not valid"},
      {"AnotherEntitysType", "UPDATE {RPTRType} SET {EntityID} = 'E2' WHERE {TrType} = 'TDN'",
       "'TDN','TCN'", account::kContra, "debit adjustment type 'TDN' is not valid"},
      {"ABlockedAccount", "UPDATE {GLCOA} SET {Blocked} = 1 WHERE {COAID} = 9015", "'TDN','TCN'",
       account::kContra, "contra account 9015 is not valid"},
      {"AnotherEntitysAccount", "", "'TDN','TCN'", account::kOtherEntity,
       "contra account 8001 is not valid"},
      {"NoClosingRate", "UPDATE {PXPeriod} SET {ClosingRateID} = 0 WHERE {PeriodID} = 2",
       "'TDN','TCN'", account::kContra, "Closing rate for period 2 is not available."},
      {"AClosedPeriod", "UPDATE {PXPeriod} SET {AP_Status} = 1 WHERE {PeriodID} = 2", "'TDN','TCN'",
       account::kContra, "Period 2 is closed"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    server::Transaction undone(*db_);
    ASSERT_TRUE(undone.Started());
    if (*k.prepare) {
      ASSERT_TRUE(Execute(*db_, k.prepare));
    }
    auto refused = WriteOff("1,100,1,10", k.types, k.contra);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Error().find(k.message), std::string::npos) << refused.Error();
    EXPECT_EQ(WrittenOff(), "");
  }
}

TORVA_FOR_EACH_ENGINE(WriteOffRoutineTest);

}  // namespace
}  // namespace ledgertest
