// Decimal columns of an SQLite file: a file made while amounts were kept as
// floating-point numbers (NUMERIC columns) has its tables made exact when this build
// opens it, its values, keys and views kept; a decimal a function gives back is exact.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/records/Schema.h"
#include "server/Database.h"
#include "server/TemporaryDatabase.h"
#include "tests/support/PassThroughRows.h"

namespace {

using server::SqlValue;

std::string Rows(server::Connection& db, const std::string& sql) {
  return testsupport::RowsText(db.Query(sql));
}

TEST(SqliteDecimalColumns, AFileOfAnEarlierBuildHasItsAmountsMadeExactOnOpening) {
  server::TemporaryDatabase database(server::Engine::SQLite, &records::CreateSchema);
  auto opened = server::Database::Open();
  ASSERT_TRUE(opened) << opened.Error();
  server::Connection& db = **opened;
  std::string views = Rows(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'view'");

  // The table as an earlier build declared and wrote it: amounts as reals and integers,
  // and no group yet.
  for (const char* sql : {
           "DROP TABLE TestAmount",
           "CREATE TABLE \"TestAmount\" (\"ID\" INTEGER NOT NULL DEFAULT 0, \"Amount\" NUMERIC "
           "NOT NULL DEFAULT 0, \"Paid\" NUMERIC NOT NULL DEFAULT 0, PRIMARY KEY (\"ID\"))",
           "CREATE INDEX \"testamount_amount_\" ON \"TestAmount\" (\"Amount\", \"ID\")",
           "UPDATE SchemaVersion SET Version = 5",
       }) {
    ASSERT_TRUE(db.Execute(sql)) << sql;
  }
  struct Row {
    long long id;
    SqlValue amount;
    SqlValue paid;
  } const rows[] = {
      {1, SqlValue::Real(100.004), SqlValue::Integer(0)},
      {2, SqlValue::Real(123456789012.3456), SqlValue::Real(0.5)},
      {3, SqlValue::Real(-0.0001), SqlValue::Integer(12)},
      {4, SqlValue::Integer(7), SqlValue::Real(0.1 + 0.2)},
  };
  for (const Row& row : rows) {
    std::vector<SqlValue> values{SqlValue::Integer(row.id), row.amount, row.paid};
    ASSERT_TRUE(db.Execute("INSERT INTO TestAmount VALUES (?, ?, ?)", values));
  }

  ASSERT_TRUE(records::CreateSchema(db));
  EXPECT_EQ(Rows(db, "SELECT max(Version) FROM SchemaVersion"),
            std::to_string(records::kSchemaVersion));
  EXPECT_EQ(Rows(db,
                 "SELECT type FROM pragma_table_info('TestAmount') WHERE name IN "
                 "('Amount', 'Paid') ORDER BY name"),
            "DECIMAL_TEXT(19,4);DECIMAL_TEXT(19,4)");
  EXPECT_EQ(Rows(db,
                 "SELECT ID, Amount, Paid, typeof(Amount), '[' || Grp || ']' FROM TestAmount "
                 "ORDER BY Amount"),
            "3|-0.0001|12|text|[];4|7|0.3|text|[];1|100.004|0|text|[];2|123456789012.3456|0.5|"
            "text|[]");
  EXPECT_EQ(Rows(db, "SELECT ID FROM TestAmount WHERE Amount = 100.004 AND Paid = 0"), "1");
  EXPECT_EQ(Rows(db,
                 "SELECT count(*) FROM sqlite_schema WHERE type = 'index' AND name = "
                 "'testamount_amount_'"),
            "1");
  EXPECT_EQ(Rows(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'view'"), views);
  EXPECT_EQ(Rows(db, "PRAGMA integrity_check"), "ok");
}

TEST(SqliteDecimalColumns, AFileOfThisBuildIsLeftAsItIs) {
  server::TemporaryDatabase database(server::Engine::SQLite, &records::CreateSchema);
  auto opened = server::Database::Open();
  ASSERT_TRUE(opened) << opened.Error();
  server::Connection& db = **opened;
  std::vector<server::TableColumn> columns(1);
  columns[0].name = "Amount";
  columns[0].kind = server::TableColumn::Kind::Decimal;
  auto outdated = db.KeepsValuesOtherwise("TestAmount", columns);
  ASSERT_TRUE(outdated) << outdated.Error();
  EXPECT_FALSE(*outdated);
  auto missing = db.KeepsValuesOtherwise("NoSuchTable", columns);
  ASSERT_TRUE(missing) << missing.Error();
  EXPECT_FALSE(*missing);
}

}  // namespace

TEST(SqliteDecimalColumns, ADecimalThatAFunctionGivesIsExact) {
  server::TemporaryDatabase database(server::Engine::SQLite, &records::CreateSchema);
  auto opened = server::Database::Open();
  ASSERT_TRUE(opened) << opened.Error();
  server::Connection& db = **opened;
  for (const char* value : {"999999999999999.9999", "100.004", "12"}) {
    std::string name = std::string("amount_") + std::to_string(std::string(value).size());
    core::Decimal decimal = *core::Decimal::Parse(value);
    ASSERT_TRUE(db.InstallFunction(name, 0, [decimal](std::span<const SqlValue>) {
      return core::Result<SqlValue>(SqlValue::Number(decimal));
    }));
  }
  // Within fifteen digits the engine's own numbers, which compare as numbers in SQL;
  // beyond, the exact text, which a decimal column takes as it is.
  EXPECT_EQ(Rows(db,
                 "SELECT typeof(amount_20()), typeof(amount_7()), typeof(amount_2()), "
                 "amount_7() > 100, amount_2() < 13"),
            "text|real|integer|1|1");
  ASSERT_TRUE(
      db.Execute("INSERT INTO TestAmount (ID, Grp, Amount, Paid) VALUES (1, 'A', "
                 "amount_20(), amount_7())"));
  EXPECT_EQ(Rows(db, "SELECT Amount, Paid FROM TestAmount WHERE Amount = amount_20()"),
            "999999999999999.9999|100.004");
}
