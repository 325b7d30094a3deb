#include <gtest/gtest.h>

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

TORVA_FOR_EACH_ENGINE(TransactionTest);

}  // namespace
