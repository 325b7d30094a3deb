#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <utility>

#include "server/Database.h"
#include "server/TemporaryDatabase.h"
#include "server/drivers/Connection.h"
#include "server/drivers/LockWait.h"
#include "tests/support/Engines.h"

namespace {

using server::TableColumn;
using server::SqlValue;

class ConnectionTest : public testsupport::DatabaseTest {
 protected:
  // A table "codes" with a text key of up to 5 characters and a few typed columns.
  void CreateCodes() {
    std::string sql = "CREATE TABLE codes (" +
                      db_->ColumnDefinition({"Code", TableColumn::Kind::Text, 5}) + ", " +
                      db_->ColumnDefinition({"Amount", TableColumn::Kind::Decimal, 0, 19, 4}) +
                      ", " + db_->ColumnDefinition({"Rate", TableColumn::Kind::Real}) + ", " +
                      db_->ColumnDefinition({"Quantity", TableColumn::Kind::Integer}) + ", " +
                      db_->ColumnDefinition({"Due", TableColumn::Kind::Date, 0, 0, 0, true}) +
                      ", PRIMARY KEY (" + db_->QuoteIdentifier("Code") + "))";
    ASSERT_TRUE(db_->ExecuteOnce(sql)) << sql;
  }
};

TEST_P(ConnectionTest, BoundValuesComeBackAsWritten) {
  CreateCodes();
  std::vector<SqlValue> row{SqlValue::Text("AB"),
                            SqlValue::Number(*core::Decimal::Parse("12345678901.2345")),
                            SqlValue::Real(0.000123456789), SqlValue::Integer(-2147483648LL),
                            SqlValue::Text("2024-02-29")};
  ASSERT_TRUE(db_->Execute("INSERT INTO codes VALUES (?, ?, ?, ?, ?)", row));
  auto result = db_->Query("SELECT code, amount, rate, quantity, due FROM codes WHERE code = ?",
                           std::vector<SqlValue>{SqlValue::Text("AB")});
  ASSERT_TRUE(result) << result.Error();
  ASSERT_EQ(result->rows.size(), 1u);
  const server::SqlRow& r = result->rows[0];
  EXPECT_EQ(r[0].AsText(), "AB");
  EXPECT_EQ(r[1].AsDecimal().Round(4), *core::Decimal::Parse("12345678901.2345"));
  EXPECT_DOUBLE_EQ(r[2].AsReal(), 0.000123456789);
  EXPECT_EQ(r[3].AsInteger(), -2147483648LL);
  EXPECT_EQ(r[4].AsText(), "2024-02-29");
}

TEST_P(ConnectionTest, TrailingBlanksArePaddingInKeysAndComparisons) {
  CreateCodes();
  ASSERT_TRUE(db_->Execute("INSERT INTO codes (code) VALUES ('AB')"));
  server::Status again = db_->Execute("INSERT INTO codes (code) VALUES ('AB   ')");
  EXPECT_EQ(again.Code(), server::Status::kDuplicateKey) << again.Message();
  auto found = db_->Query("SELECT count(*) FROM codes WHERE code = 'AB   '");
  ASSERT_TRUE(found) << found.Error();
  EXPECT_EQ(found->rows[0][0].AsInteger(), 1);
}

TEST_P(ConnectionTest, TooLongTextIsRefusedNamingTheColumn) {
  CreateCodes();
  server::Status status = db_->Execute("INSERT INTO codes (code) VALUES ('ABCDEF')");
  EXPECT_EQ(status.Code(), server::Status::kServerError);
  EXPECT_NE(status.Message().find("up to 5 characters"), std::string::npos) << status.Message();
  EXPECT_TRUE(db_->Execute("INSERT INTO codes (code) VALUES ('ABCDE   ')"))
      << "blanks past the limit are padding";
}

TEST_P(ConnectionTest, TextColumnsCountCharactersOfAnyScript) {
  CreateCodes();
  struct Case {
    const char* code;
    bool stored;
  } cases[] = {
      {"供应商发票", true},    {"😀😀😀😀😀", true},   {"ÀÉÎÕÜ", true},   {"A é供😀", true},
      {"供应商发票供", false}, {"😀😀😀😀😀😀", false}, {"ÀÉÎÕÜÇ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    server::Status status = db_->Execute("INSERT INTO codes (code) VALUES (?)",
                                         std::vector<SqlValue>{SqlValue::Text(c.code)});
    if (!c.stored) {
      EXPECT_NE(status.Message().find("up to 5 characters"), std::string::npos) << status.Message();
      continue;
    }
    ASSERT_TRUE(status) << status.Message();
    auto found = db_->Query("SELECT code FROM codes WHERE code = ?",
                            std::vector<SqlValue>{SqlValue::Text(c.code)});
    ASSERT_TRUE(found) << found.Error();
    ASSERT_EQ(found->rows.size(), 1u);
    EXPECT_EQ(found->rows[0][0].AsText(), c.code);
  }
}

TEST_P(ConnectionTest, FailuresCarryTheDriversMessageAndTheConnectionGoesOn) {
  struct Case {
    const char* sql;
  } cases[] = {{"SELEC 1"}, {"SELECT * FROM no_such_table"}, {"SELECT 1; SELECT 2"}};
  for (const Case& c : cases) {
    server::Status status = db_->Execute(c.sql);
    EXPECT_EQ(status.Code(), server::Status::kServerError) << c.sql;
    EXPECT_FALSE(status.Message().empty()) << c.sql;
  }
  auto after = db_->Query("SELECT 7");
  ASSERT_TRUE(after) << after.Error();
  EXPECT_EQ(after->rows[0][0].AsInteger(), 7);
}

TEST_P(ConnectionTest, MarksInsideLiteralsAndNamesAreNotParameters) {
  auto result = db_->Query("SELECT '?', ? AS \"a?\"", std::vector<SqlValue>{SqlValue::Text("x")});
  ASSERT_TRUE(result) << result.Error();
  EXPECT_EQ(result->rows[0][0].AsText(), "?");
  EXPECT_EQ(result->rows[0][1].AsText(), "x");
}

TEST_P(ConnectionTest, ARowAnotherConnectionHoldsFailsClearlyOnceTheLockWaitIsOver) {
  CreateCodes();
  ASSERT_TRUE(db_->Execute("INSERT INTO codes (code, quantity) VALUES ('AB', 1)"));
  server::DatabaseTarget target = database_->Target();
  target.lockWait = std::chrono::seconds(1);
  auto second = server::Database::Connect(target);
  ASSERT_TRUE(second) << second.Error();

  ASSERT_TRUE(db_->Begin());
  ASSERT_TRUE(db_->Execute("UPDATE codes SET quantity = 2 WHERE code = 'AB'"));
  auto start = std::chrono::steady_clock::now();
  auto waited = std::async(std::launch::async, [&] {
    server::Status status = (*second)->Execute("UPDATE codes SET quantity = 3 WHERE code = 'AB'");
    return std::make_pair(status, std::chrono::steady_clock::now() - start);
  });
  // Without a lock wait the second connection would wait as long as the first holds on.
  bool gaveUp = waited.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  ASSERT_TRUE(db_->Rollback());
  auto [status, elapsed] = waited.get();
  EXPECT_TRUE(gaveUp) << "the second connection waited for ever";
  EXPECT_EQ(status.Code(), server::Status::kServerError);
  EXPECT_EQ(status.Message(), server::kLockWaitOver);
  EXPECT_GE(elapsed, std::chrono::milliseconds(900)) << "it waits its lock wait first";
  EXPECT_TRUE((*second)->Execute("UPDATE codes SET quantity = 3 WHERE code = 'AB'"))
      << "the lock once released";
}

TORVA_FOR_EACH_ENGINE(ConnectionTest);

}  // namespace
