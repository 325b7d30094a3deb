#include <gtest/gtest.h>

#include "server/routines/RowsInsert.h"
#include "tests/support/Engines.h"

namespace {

using server::SqlValue;

class RowsInsertTest : public testsupport::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    if (!Ready()) return;
    using K = server::TableColumn::Kind;
    ASSERT_TRUE(db_->ExecuteOnce("CREATE TABLE " + db_->QuoteIdentifier("Lines") + " (" +
                                 db_->ColumnDefinition({"No_", K::Integer}) + ", " +
                                 db_->ColumnDefinition({"Name", K::Text, 10}) + ", PRIMARY KEY (" +
                                 db_->QuoteIdentifier("No_") + "))"));
  }

  server::Status Insert(size_t count, size_t refusedAt = 0) {
    return server::InsertRows(*db_, "INSERT INTO {Lines} ({No_}, {Name}) VALUES ", "(?, ?)", count,
                              [&](size_t i, std::vector<SqlValue>& values) {
                                // A row that repeats the first key is refused by the table.
                                long long no = i + 1 == refusedAt ? 1 : static_cast<long long>(i + 1);
                                values.push_back(SqlValue::Integer(no));
                                values.push_back(SqlValue::Text("L" + std::to_string(i + 1)));
                              });
  }

  long long Count() {
    auto rows = db_->Query("SELECT count(*), coalesce(sum(" + db_->QuoteIdentifier("No_") +
                           "), 0) FROM " + db_->QuoteIdentifier("Lines"));
    EXPECT_TRUE(rows) << rows.Error();
    return rows ? rows->rows[0][0].AsInteger() : -1;
  }
};

TEST_P(RowsInsertTest, ManyRowsGoInSeveralStatementsEachRowWithItsOwnValues) {
  for (size_t count : {0u, 1u, 250u, 251u, 1001u}) {
    ASSERT_TRUE(db_->ExecuteOnce("DELETE FROM " + db_->QuoteIdentifier("Lines")));
    ASSERT_TRUE(Insert(count)) << count;
    EXPECT_EQ(Count(), static_cast<long long>(count));
  }
  auto last = db_->Query("SELECT " + db_->QuoteIdentifier("Name") + " FROM " +
                         db_->QuoteIdentifier("Lines") + " WHERE " + db_->QuoteIdentifier("No_") +
                         " = 1001");
  ASSERT_TRUE(last) << last.Error();
  ASSERT_EQ(last->rows.size(), 1u);
  EXPECT_EQ(last->rows[0][0].AsText(), "L1001");
}

TEST_P(RowsInsertTest, ARefusedRowInALaterStatementStopsTheRestWithTheEnginesMessage) {
  ASSERT_TRUE(db_->Begin());
  server::Status refused = Insert(600, 400);
  EXPECT_FALSE(refused);
  EXPECT_FALSE(refused.Message().empty());
  ASSERT_TRUE(db_->Rollback());
  EXPECT_EQ(Count(), 0);
}

TORVA_FOR_EACH_ENGINE(RowsInsertTest);

}  // namespace
