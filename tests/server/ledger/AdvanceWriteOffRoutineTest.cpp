// The write-off of advance rests on the database (RP_FixAdvanceDiscrepancy), on each
// engine, over posted rupiah advances of period 2: one with 0.01 of 1,000 left, one with
// 30 of 100 left and one used up, and an unposted one with a rest. Each rest within every
// ticked limit gets one purchase invoice of the write-off type: the advance's item for
// -rest settled by an advance allocation of the rest, the write-off item for +rest. A
// rerun creates none; settings that cannot serve refuse the run with nothing written.

#include <gtest/gtest.h>

#include <string>

#include "server/PassThrough.h"
#include "server/drivers/Transaction.h"
#include "tests/server/ledger/AdvanceTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

// Each test starts from the same four advances, and SetUp leaves them with rests of 0.01, 30, 0
// and 0.01, the last on an advance that is not posted. WriteOff runs the routine through the
// pass-through connection, Count turns its answer into text, and WriteOffs reads back what
// invoices of type TWO exist. The type TWO and the item WOFF from SetUp are the defaults of
// WriteOff, and WriteOffs filters on the same type, so a renamed code has to change in all three.
class AdvanceWriteOffRoutineTest : public AdvanceTest {
 protected:
  void SetUp() override {
    AdvanceTest::SetUp();
    // Leaves before db_ is used when the base fixture is not ready.
    if (!Ready()) return;
    ASSERT_TRUE(Insert(*db_, "RPTRType",
                       {{"TrType", SqlValue::Text("TWO")},
                        {"Description", SqlValue::Text("TWO")},
                        {"Numbering", SqlValue::Text("3")},
                        {"CL", SqlValue::Integer(4)},
                        {"TransCode", SqlValue::Integer(1)},
                        {"RP_", SqlValue::Integer(0)},
                        {"System_", SqlValue::Integer(0)},
                        {"EntityID", SqlValue::Text("E1")}}));
    // The write-off item reaches its group through GL_GroupID, so the group goes in first.
    ASSERT_TRUE(Insert(*db_, "INGLGroup",
                       {{"ID", SqlValue::Text("WO")},
                        {"Description", SqlValue::Text("Write-offs")},
                        {"X", SqlValue::Integer(6)}}));
    ASSERT_TRUE(Insert(*db_, "INItem",
                       {{"ItemID", SqlValue::Text("WOFF")},
                        {"Description", SqlValue::Text("Advance rounding")},
                        {"GL_GroupID", SqlValue::Text("WO")}}));
    // used is what a later invoice takes, so the rest is amount less used: 1000 - 999.99 = 0.01
    // for PA-1, 100 - 70 = 30 for PA-2. PA-3 has nothing to write off and PA-4 has a rest but is
    // not posted, so neither may appear in a result. The texts are both parsed and placed in SQL
    // as they stand, and must therefore be plain decimal numbers.
    struct Advance {
      long long sys;
      const char* number;
      const char* amount;
      const char* used;
      bool posted;
    } const advances[] = {{1, "PA-1", "1000", "999.99", true},
                          {2, "PA-2", "100", "70", true},
                          {3, "PA-3", "50", "50", true},
                          {4, "PA-4", "20", "19.99", false}};
    for (const Advance& a : advances) {
      Add({.sys = a.sys,
           .trNo = a.number,
           .net = *Decimal::Parse(a.amount),
           .lines = {TestLine{"ADV1", *Decimal::Parse(a.amount)}}});
      if (a.posted) {
        ASSERT_TRUE(Post(a.sys));
      }
      // A later invoice that took what was used of it.
      long long user = 10 + a.sys;
      Add({.sys = user,
           .trNo = ":PI" + std::to_string(user),
           .net = Decimal(0),
           .lines = {TestLine{"ITEM1", *Decimal::Parse(a.used)},
                     TestLine{"ADV1", -*Decimal::Parse(a.used)}}});
      ASSERT_TRUE(server::PassThrough::Execute(
          "insert into DBA.RPAdvAllocation (SiteID, Sys, LineNo, AdvTrNo, AdvLineNo, Amount, "
          "FromMovt) values ('S1'," +
          std::to_string(user) + ",2,'" + a.number + "',1," + a.used + ",0)"));
    }
  }

  // limits is spliced in as four values in the order useAmt, amt, usePct, pct, where a switch of 0
  // leaves its limit out. A refused run comes back as a failed result holding the reason, a
  // finished one as a row with the number of invoices created.
  static core::Result<server::QueryResult> WriteOff(const std::string& limits,
                                                    const std::string& type = "TWO",
                                                    const std::string& item = "WOFF",
                                                    long long period = 2) {
    return server::PassThrough::Query("select DBA.RP_FixAdvanceDiscrepancy(0," +
                                      std::to_string(period) + ",'E1'," + limits + ",'" + type +
                                      "','CLERK       ','" + item + "')");
  }
  // A failed run becomes text too, so a comparison with an expected count prints the reason
  // instead of reading a missing row.
  static std::string Count(const core::Result<server::QueryResult>& result) {
    if (!result) return "error: " + result.Error();
    return result->rows.empty() ? "none" : result->rows[0][0].AsText();
  }
  // The write-off invoices, their lines and their advance allocations, amounts in cents.
  static std::string WriteOffs() {
    // Whole cents keep the expected text free of decimal places: a rest of 30 reads 3000. With no
    // write-off invoice the three parts are empty and only the line breaks between them remain.
    return testsupport::PassThroughRows(
               "select TrManualRef, TrType, TransCode, PeriodID, TrDate, TaxCalc, SuppID, "
               "CurrencyID, CAST(round(NetAmt * 100) AS INTEGER) from DBA.RPTransHdr where TrType "
               "= 'TWO' order by TrManualRef") +
           "\n" +
           testsupport::PassThroughRows(
               "select H.TrManualRef, D.LineNo, D.ItemID, CAST(round(D.NetAmt * 100) AS INTEGER) "
               "from DBA.RPTransDtl D join "
               "DBA.RPTransHdr H on H.SiteID = D.SiteID and H.Sys = D.Sys where H.TrType = 'TWO' "
               "order by H.TrManualRef, D.LineNo") +
           "\n" +
           testsupport::PassThroughRows(
               "select A.AdvTrNo, A.LineNo, CAST(round(A.Amount * 100) AS INTEGER), A.FromMovt "
               "from DBA.RPAdvAllocation A join "
               "DBA.RPTransHdr H on H.SiteID = A.SiteID and H.Sys = A.Sys where H.TrType = 'TWO' "
               "order by A.AdvTrNo");
  }
};

// PA-2's rest of 30 equals the amount limit of 30 and is 30 % of its 100, so both limits include
// their own value; at 29.99 it drops out. With both ticked it passes the amount of 100 but not 1
// %, while PA-1's 0.01 of 1,000 is 0.001 % and passes both.
TEST_P(AdvanceWriteOffRoutineTest, EachRestWithinEveryTickedLimitGetsOneInvoice) {
  struct Case {
    const char* what;
    const char* limits;  // useAmt, amt, usePct, pct
    const char* count;
    const char* references;
  } const cases[] = {
      {"amount only", "1,30,0,0", "2", "PA-1;PA-2"},
      {"amount below the larger rest", "1,29.99,0,0", "1", "PA-1"},
      {"percent only, exactly at 30 %", "0,0,1,30", "2", "PA-1;PA-2"},
      {"both", "1,100,1,1", "1", "PA-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs the rests as SetUp left them. Without the rollback the first case would
    // settle PA-1 and PA-2 and the later ones would find nothing.
    server::Transaction trial(*db_);
    ASSERT_TRUE(trial.Started());
    EXPECT_EQ(Count(WriteOff(c.limits)), c.count);
    EXPECT_EQ(testsupport::PassThroughRows("select TrManualRef from DBA.RPTransHdr where TrType = "
                                           "'TWO' order by TrManualRef"),
              c.references)
        << WriteOffs();
    ASSERT_TRUE(trial.Rollback());
  }
}

TEST_P(AdvanceWriteOffRoutineTest, TheInvoicesSettleTheRestAndARerunCreatesNone) {
  ASSERT_EQ(Count(WriteOff("1,30,0,0")), "2");
  EXPECT_EQ(WriteOffs(),
            "PA-1|TWO|1|2|2026-02-28|N|SUP1|IDR|0;PA-2|TWO|1|2|2026-02-28|N|SUP1|IDR|0\n"
            "PA-1|1|ADV1|-1;PA-1|2|WOFF|1;PA-2|1|ADV1|-3000;PA-2|2|WOFF|3000\n"
            "PA-1|1|1|0;PA-2|1|3000|0");
  // PA-4 keeps its cent because it is not posted.
  EXPECT_EQ(testsupport::PassThroughRows(
                "select TRNo, CAST(round(Discrepancy * 100) AS INTEGER) from DBA.vAPAdvance where "
                "NetAmt > 0 order by TRNo"),
            "PA-1|0;PA-2|0;PA-3|0;PA-4|1");
  // The first run's allocations brought the rests to 0, so the second has none to pick up; it
  // answers 0 rather than an error.
  std::string after = WriteOffs();
  EXPECT_EQ(Count(WriteOff("1,30,0,0")), "0");
  EXPECT_EQ(WriteOffs(), after);
}

TEST_P(AdvanceWriteOffRoutineTest, SettingsThatCannotServeRefuseTheRunWritingNothing) {
  ASSERT_TRUE(Insert(*db_, "RPTRType",
                     {{"TrType", SqlValue::Text("TMAN")},
                      {"Description", SqlValue::Text("TMAN")},
                      {"Numbering", SqlValue::Text("1")},
                      {"TransCode", SqlValue::Integer(1)},
                      {"RP_", SqlValue::Integer(0)},
                      {"System_", SqlValue::Integer(0)}}));
  // Apart from the limits, type, item or period under test, each case uses values that serve, so
  // the reason found belongs to that setting. A ticked limit of 0 refuses even when the other
  // limit is usable, and limits of 30 and 10 count for nothing with both switches off.
  struct Case {
    const char* what;
    std::string limits, type, item;
    long long period;
    const char* reason;
  } const cases[] = {
      {"both switches off", "0,30,0,10", "TWO", "WOFF", 2, "neither the amount nor"},
      {"amount ticked with 0", "1,0,1,10", "TWO", "WOFF", 2, "amount limit is ticked with 0"},
      {"percent ticked with 0", "1,30,1,0", "TWO", "WOFF", 2, "percentage limit is ticked"},
      {"a type numbered by hand", "1,30,0,0", "TMAN", "WOFF", 2, "type 'TMAN' is not valid"},
      {"a debit adjustment type", "1,30,0,0", "DN", "WOFF", 2, "type 'DN' is not valid"},
      {"an advance item", "1,30,0,0", "TWO", "ADV1", 2, "no write-off item"},
      {"an unknown item", "1,30,0,0", "TWO", "NOPE", 2, "no write-off item"},
      {"a period without closing rate", "1,30,0,0", "TWO", "WOFF", 3, "Closing rate for period 3"},
  };
  // Only the last case runs in period 3, so removing its closing rate leaves the others to fail
  // for their own reasons.
  ASSERT_TRUE(Execute(*db_, "UPDATE {PXPeriod} SET {ClosingRateID} = 0 WHERE {PeriodID} = 3"));
  std::string before = WriteOffs();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto refused = WriteOff(c.limits, c.type, c.item, c.period);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Error().find(c.reason), std::string::npos) << refused.Error();
    EXPECT_EQ(WriteOffs(), before);
  }
  // Closing period 2 comes last because the cases above run in it and would otherwise meet a
  // closed period.
  ASSERT_TRUE(Execute(*db_, "UPDATE {PXPeriod} SET {AP_Status} = 1 WHERE {PeriodID} = 2"));
  EXPECT_FALSE(WriteOff("1,30,0,0"));
  EXPECT_EQ(WriteOffs(), before);
}

// The TEST_P bodies are only patterns until the suite is instantiated for its engines, so this has
// to stay with the fixture.
TORVA_FOR_EACH_ENGINE(AdvanceWriteOffRoutineTest);

}  // namespace
}  // namespace ledgertest
