#include <gtest/gtest.h>

#include <vector>

#include "server/Database.h"
#include "server/drivers/Transaction.h"
#include "tests/support/Engines.h"

namespace {

class TransactionTest : public testsupport::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    if (!Ready()) return;
    ASSERT_TRUE(db_->ExecuteOnce("CREATE TABLE t (" +
                                 db_->ColumnDefinition({"N", server::TableColumn::Kind::Integer}) +
                                 ")"));
  }

  long long Rows() {
    auto result = db_->Query("SELECT count(*) FROM t");
    return result ? result->rows[0][0].AsInteger() : -1;
  }
};

TEST_P(TransactionTest, EndsInRollbackUnlessCommitted) {
  {
    server::Transaction transaction(*db_);
    ASSERT_TRUE(transaction.Started());
    ASSERT_TRUE(db_->Execute("INSERT INTO t VALUES (1)"));
  }
  EXPECT_EQ(Rows(), 0);
  {
    server::Transaction transaction(*db_);
    ASSERT_TRUE(db_->Execute("INSERT INTO t VALUES (1)"));
    EXPECT_TRUE(transaction.Commit());
  }
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(db_->TransactionDepth(), 0);
}

TEST_P(TransactionTest, AnInnerTransactionRollsBackOnItsOwn) {
  server::Transaction outer(*db_);
  ASSERT_TRUE(db_->Execute("INSERT INTO t VALUES (1)"));
  {
    server::Transaction inner(*db_);
    ASSERT_TRUE(inner.Started());
    ASSERT_TRUE(db_->Execute("INSERT INTO t VALUES (2)"));
    // A failing statement inside the inner level must not spoil the outer one.
    EXPECT_FALSE(db_->Execute("INSERT INTO no_such_table VALUES (3)"));
  }
  EXPECT_EQ(db_->TransactionDepth(), 1);
  ASSERT_TRUE(outer.Commit());
  EXPECT_EQ(Rows(), 1);
}

// Levels begun and ended one after another, some with no statement of their own, and
// levels whose first statement fails when it runs or when it is prepared: the outer work
// stays, and the levels that committed keep theirs.
TEST_P(TransactionTest, LevelsInARowKeepTheirOwnWorkWhateverFailsInThem) {
  ASSERT_TRUE(db_->ExecuteOnce("CREATE UNIQUE INDEX t_n ON t (N)"));
  server::Transaction outer(*db_);
  for (long long n = 1; n <= 3; ++n) {
    server::Transaction level(*db_);
    std::vector<server::SqlValue> value{server::SqlValue::Integer(n)};
    ASSERT_TRUE(db_->Execute("INSERT INTO t VALUES (?)", value));
    ASSERT_TRUE(level.Commit());
  }
  {
    server::Transaction empty(*db_);
    EXPECT_TRUE(empty.Rollback());
  }
  {
    server::Transaction duplicate(*db_);
    EXPECT_FALSE(db_->Execute("INSERT INTO t VALUES (1)"));
  }
  {
    server::Transaction refused(*db_);
    EXPECT_FALSE(db_->Execute("INSERT INTO no_such_table VALUES (3)"));
  }
  {
    server::Transaction nested(*db_);
    {
      server::Transaction inner(*db_);
      ASSERT_TRUE(inner.Commit());
    }
    ASSERT_TRUE(db_->Execute("INSERT INTO t VALUES (4)"));
    ASSERT_TRUE(nested.Commit());
  }
  EXPECT_EQ(db_->TransactionDepth(), 1);
  ASSERT_TRUE(outer.Commit());
  EXPECT_EQ(Rows(), 4);
}

TORVA_FOR_EACH_ENGINE(TransactionTest);

}  // namespace
