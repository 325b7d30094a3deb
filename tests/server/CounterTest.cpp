/*
 * Checks that draws from a counter row never repeat or skip a value: one at a time, up to a
 * ceiling, in blocks and from many threads. The row holds the next value to hand out; a draw
 * returns that value and raises it, and creates the row when it is missing. SetUp makes the table
 * and counter_ describes it to the draw functions, so the two must agree on the column names.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "server/Database.h"
#include "server/drivers/Counter.h"
#include "tests/support/Engines.h"

namespace {

using server::SqlValue;

class CounterTest : public testsupport::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    if (!Ready()) return;
    using K = server::TableColumn::Kind;
    ASSERT_TRUE(db_->ExecuteOnce(
        "CREATE TABLE counters (" + db_->ColumnDefinition({"TrType", K::Text, 5}) + ", " +
        db_->ColumnDefinition({"SeqSet", K::Text, 4}) + ", " +
        db_->ColumnDefinition({"NextNo", K::Integer}) + ", PRIMARY KEY (" +
        db_->QuoteIdentifier("TrType") + ", " + db_->QuoteIdentifier("SeqSet") + "))"));
  }

  // The key columns come in the order in which each test lists its key values: TrType first, then
  // SeqSet.
  const server::CounterTable counter_{"counters", "NextNo", {"TrType", "SeqSet"}};
};

TEST_P(CounterTest, FirstDrawCreatesTheRowAndLaterDrawsRaiseIt) {
  std::vector<SqlValue> key{SqlValue::Text("AB"), SqlValue::Text("0112")};
  auto first = server::DrawCounter(*db_, counter_, key);
  ASSERT_TRUE(first) << first.Error();
  EXPECT_EQ(*first, 1);
  auto second = server::DrawCounter(*db_, counter_, key);
  ASSERT_TRUE(second) << second.Error();
  EXPECT_EQ(*second, 2);
  // Another sequence set has a counter of its own.
  auto other = server::DrawCounter(*db_, counter_,
                                   std::vector<SqlValue>{SqlValue::Text("AB"), SqlValue::Text("")});
  ASSERT_TRUE(other) << other.Error();
  EXPECT_EQ(*other, 1);
  // The draws gave 1 and 2, so the row holds 3, and the draw from the other set has not moved it.
  auto next = db_->Query("SELECT NextNo FROM counters WHERE SeqSet = '0112'");
  ASSERT_TRUE(next);
  EXPECT_EQ(next->rows[0][0].AsInteger(), 3);
}

TEST_P(CounterTest, ACounterBeyondItsCeilingIsLeftAsItStands) {
  std::vector<SqlValue> key{SqlValue::Text("AB"), SqlValue::Text("")};
  ASSERT_TRUE(db_->Execute("INSERT INTO counters VALUES ('AB', '', 99)"));
  // The last two arguments are the value a missing row starts from and the ceiling. A value equal
  // to the ceiling is still handed out, and the row then moves to 100.
  auto last = server::DrawCounter(*db_, counter_, key, 1, 99);
  ASSERT_TRUE(last) << last.Error();
  EXPECT_EQ(*last, 99);
  // Past the ceiling a draw still succeeds and returns 100 each time without raising the row, so a
  // caller has to compare the value with the ceiling to know that the counter is used up.
  for (int draw = 0; draw < 2; ++draw) {
    auto beyond = server::DrawCounter(*db_, counter_, key, 1, 99);
    ASSERT_TRUE(beyond) << beyond.Error();
    EXPECT_EQ(*beyond, 100);
  }
  auto next = db_->Query("SELECT NextNo FROM counters WHERE TrType = 'AB'");
  ASSERT_TRUE(next);
  EXPECT_EQ(next->rows[0][0].AsInteger(), 100);

  // A missing row whose first value is beyond the ceiling is not created.
  std::vector<SqlValue> other{SqlValue::Text("CD"), SqlValue::Text("")};
  auto none = server::DrawCounter(*db_, counter_, other, 1, 0);
  ASSERT_TRUE(none) << none.Error();
  EXPECT_EQ(*none, 1);
  auto rows = db_->Query("SELECT count(*) FROM counters WHERE TrType = 'CD'");
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->rows[0][0].AsInteger(), 0);
  // Under the ceiling a missing row is created as without one.
  auto created = server::DrawCounter(*db_, counter_, other, 1, 9);
  ASSERT_TRUE(created) << created.Error();
  EXPECT_EQ(*created, 1);
}

TEST_P(CounterTest, ABlockHandsOutAsManyValuesAsDrawsOneAfterTheOther) {
  std::vector<SqlValue> key{SqlValue::Text("AB"), SqlValue::Text("")};
  // A missing row is made holding the value after the block.
  auto block = server::DrawCounterBlock(*db_, counter_, key, 3);
  ASSERT_TRUE(block) << block.Error();
  EXPECT_EQ(*block, 1);
  // The block of three stands for 1, 2 and 3, of which the call returned only the first, so the
  // next draw gives 4.
  auto next = server::DrawCounter(*db_, counter_, key);
  ASSERT_TRUE(next) << next.Error();
  EXPECT_EQ(*next, 4);
  auto later = server::DrawCounterBlock(*db_, counter_, key, 1000);
  ASSERT_TRUE(later) << later.Error();
  EXPECT_EQ(*later, 5);
  // The second block runs from 5 to 1004, which leaves 1005 in the row.
  auto stands = db_->Query("SELECT NextNo FROM counters WHERE TrType = 'AB'");
  ASSERT_TRUE(stands);
  EXPECT_EQ(stands->rows[0][0].AsInteger(), 1005);
}

// No row exists at the start, so the threads also compete to create it.
TEST_P(CounterTest, SixteenThreadsNeverDrawTheSameValue) {
  constexpr int kThreads = 16;
  constexpr int kDraws = 1000;
  std::vector<std::vector<long long>> drawn(kThreads);
  // Each thread writes only to its own slot of the two vectors, so they need no lock, and the
  // errors are checked once all threads have joined.
  std::vector<std::string> errors(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      auto connection = server::Database::Open();  // each thread has its own
      if (!connection) {
        errors[t] = connection.Error();
        return;
      }
      std::vector<SqlValue> key{SqlValue::Text("AB"), SqlValue::Text("")};
      for (int i = 0; i < kDraws; ++i) {
        auto value = server::DrawCounter(**connection, counter_, key);
        if (!value) {
          errors[t] = value.Error();
          return;
        }
        drawn[t].push_back(*value);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::set<long long> distinct;
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(errors[t], "") << "thread " << t;
    distinct.insert(drawn[t].begin(), drawn[t].end());
  }
  // 16000 different values of which the lowest is 1 and the highest 16000 leave room for neither a
  // repeat nor a gap.
  EXPECT_EQ(distinct.size(), static_cast<size_t>(kThreads * kDraws));
  EXPECT_EQ(*distinct.begin(), 1);
  EXPECT_EQ(*distinct.rbegin(), kThreads * kDraws);
}

TORVA_FOR_EACH_ENGINE(CounterTest);

}  // namespace
