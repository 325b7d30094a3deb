// The line numbers of the allocations the entry strip adds come from the database's
// sequence "RPPmtAllocation": they pass a number a window's row took, and a number is
// not handed out again once its allocation is gone.

#include <gtest/gtest.h>

#include <string>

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
};

TEST_P(AllocationNumberTest, NumbersComeFromTheSequence) {
  Invoice(1, "PI-1", Decimal(1000));
  Payer(2, ":P1", Decimal(600));
  ASSERT_TRUE(Allocate(":P1", 1, "100"));
  // A window adds a row numbered 2 by the record layer.
  ASSERT_TRUE(Insert(*db_, "RPPmtAllocation",
                     {{"SiteID", SqlValue::Text("S1")},
                      {"No_", SqlValue::Integer(2)},
                      {"TrNo", SqlValue::Text(":P1")},
                      {"SchSiteID", SqlValue::Text("S1")},
                      {"SchSys", SqlValue::Integer(1)},
                      {"SchNo_", SqlValue::Integer(1)},
                      {"Amount", SqlValue::Number(Decimal(50))}}));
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
  ASSERT_TRUE(Insert(*db_, "RPPmtAllocation",
                     {{"SiteID", SqlValue::Text("S2")},
                      {"No_", SqlValue::Integer(41)},
                      {"TrNo", SqlValue::Text(":P1")},
                      {"SchSiteID", SqlValue::Text("S1")},
                      {"SchSys", SqlValue::Integer(1)},
                      {"SchNo_", SqlValue::Integer(1)},
                      {"Amount", SqlValue::Number(Decimal(5))}}));
  ASSERT_TRUE(Allocate(":P1", 1, "7"));
  EXPECT_EQ(Numbers(), "41 5.0000;42 7.0000");
}

TORVA_FOR_EACH_ENGINE(AllocationNumberTest);

}  // namespace
}  // namespace ledgertest
