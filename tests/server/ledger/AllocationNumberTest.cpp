// The line numbers of the allocations the entry strip adds come from the database's
// sequence "RPPmtAllocation": they pass a number a window's row took, and a number is
// not handed out again once its allocation is gone.

#include <gtest/gtest.h>

#include <string>

#include "server/routines/allocation/AllocationNumber.h"
#include "tests/server/ledger/AllocationTest.h"

namespace ledgertest {
namespace {

using server::SqlValue;

class AllocationNumberTest : public AllocationTest {
 protected:
  // "number amount" of each allocation, by number.
  std::string Numbers() {
    auto rows = db_->QueryOnce(server::SqlText::Spell(
        *db_, "SELECT {No_}, {Amount} FROM {RPPmtAllocation} ORDER BY {No_}"));
    if (!rows) return "error: " + rows.Error();
    std::string text;
    for (const server::SqlRow& r : rows->rows)
      text += (text.empty() ? "" : ";") + r[0].AsText() + " " + r[1].AsDecimal().ToString(4);
    return text;
  }

  // A row of :P1 on instalment 1 of document 1, numbered by the record layer as a
  // window adds it.
  server::Status AddWindowRow(const std::string& site, long long no, int amount) {
    return Insert(*db_, "RPPmtAllocation",
                  {{"SiteID", SqlValue::Text(site)},
                   {"No_", SqlValue::Integer(no)},
                   {"TrNo", SqlValue::Text(":P1")},
                   {"SchSiteID", SqlValue::Text("S1")},
                   {"SchSys", SqlValue::Integer(1)},
                   {"SchNo_", SqlValue::Integer(1)},
                   {"Amount", SqlValue::Number(Decimal(amount))}});
  }
};

TEST_P(AllocationNumberTest, NumbersComeFromTheSequence) {
  Invoice(1, "PI-1", Decimal(1000));
  Payer(2, ":P1", Decimal(600));
  ASSERT_TRUE(Allocate(":P1", 1, "100"));
  // A window adds a row numbered 2 by the record layer.
  ASSERT_TRUE(AddWindowRow("S1", 2, 50));
  ASSERT_TRUE(Allocate(":P1", 1, "25"));
  EXPECT_EQ(Numbers(), "1 100.0000;2 50.0000;3 25.0000");
  EXPECT_EQ(testsupport::PassThroughRows(
                "select NextNo from DBA.PXSequence where Name = 'RPPmtAllocation'"),
            "4");
  // Numbers of removed allocations are not handed out again.
  ASSERT_TRUE(server::PassThrough::Execute("delete from DBA.RPPmtAllocation"));
  ASSERT_TRUE(Allocate(":P1", 1, "10"));
  EXPECT_EQ(Numbers(), "4 10.0000");
}

TEST_P(AllocationNumberTest, TheSequenceStartsAfterTheLargestNumberInUse) {
  Invoice(1, "PI-1", Decimal(1000));
  Payer(2, ":P1", Decimal(600));
  ASSERT_TRUE(AddWindowRow("S2", 41, 5));
  ASSERT_TRUE(Allocate(":P1", 1, "7"));
  EXPECT_EQ(Numbers(), "41 5.0000;42 7.0000");
}

TEST_P(AllocationNumberTest, ABlockOfNumbersPassesTheNumbersRowsCarry) {
  Invoice(1, "PI-1", Decimal(1000));
  Payer(2, ":P1", Decimal(600));
  ASSERT_TRUE(Allocate(":P1", 1, "100"));
  // A window's row numbered 3 by the record layer, inside the block drawn next.
  ASSERT_TRUE(AddWindowRow("S1", 3, 50));
  auto drawn = server::DrawAllocationNumbers(*db_, "S1", 4);
  ASSERT_TRUE(drawn) << drawn.Error();
  EXPECT_EQ(*drawn, (std::vector<long long>{2, 4, 5, 6}));
  // A single draw goes on after the block.
  ASSERT_TRUE(Allocate(":P1", 1, "25"));
  EXPECT_EQ(Numbers(), "1 100.0000;3 50.0000;7 25.0000");
}

TORVA_FOR_EACH_ENGINE(AllocationNumberTest);

}  // namespace
}  // namespace ledgertest
