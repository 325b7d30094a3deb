// The sum and total that replace SQLite's own on every connection, value by value: what
// they give back and as which of the engine's kinds.

#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "server/Database.h"
#include "server/TemporaryDatabase.h"
#include "server/drivers/SqliteExactSum.h"

namespace {

using server::SqlValue;

// The one value of the query as "kind:text", the text of a REAL being the shortest that
// reads back as it (so that 0.3 and 0.30000000000000004 differ); or "error: ...".
std::string Answer(server::Connection& db, const std::string& sql) {
  auto result = db.Query(sql);
  if (!result) return "error: " + result.Error();
  if (result->rows.size() != 1 || result->rows[0].size() != 1) return "not one value";
  const SqlValue& value = result->rows[0][0];
  switch (value.GetKind()) {
    case SqlValue::Kind::Null:
      return "null";
    case SqlValue::Kind::Integer:
      return "integer:" + value.AsText();
    case SqlValue::Kind::Real: {
      char text[32];
      auto end = std::to_chars(text, text + sizeof text, value.AsReal()).ptr;
      return "real:" + std::string(text, end);
    }
    case SqlValue::Kind::Decimal:
      return "decimal:" + value.AsText();
    case SqlValue::Kind::Text:
      return "text:" + value.AsText();
  }
  return "";
}

TEST(SqliteExactSum, AddsDecimalsExactlyAndIntegersAsTheEngineDoes) {
  server::TemporaryDatabase database(server::Engine::SQLite);
  auto db = server::Database::Open();
  ASSERT_TRUE(db) << db.Error();
  struct Case {
    const char* sql;
    const char* answer;
  } const cases[] = {
      {"SELECT sum(x) FROM (SELECT 1 AS x UNION ALL SELECT 2)", "integer:3"},
      {"SELECT sum(x) FROM (SELECT 9223372036854775807 AS x UNION ALL SELECT 1)",
       "error: integer overflow"},
      {"SELECT sum(x) FROM (SELECT 1 AS x WHERE 0)", "null"},
      {"SELECT total(x) FROM (SELECT 1 AS x WHERE 0)", "real:0"},
      {"SELECT total(x) FROM (SELECT 1 AS x UNION ALL SELECT 2)", "real:3"},
      // REALs add as the decimals they stand for, not with the drift of binary fractions.
      {"SELECT sum(x) FROM (SELECT 0.1 AS x UNION ALL SELECT 0.2)", "real:0.3"},
      {"SELECT sum(x) FROM (SELECT 1.1 + 2.2 AS x UNION ALL SELECT -3.3)", "integer:0"},
      // Decimal texts: whole sums are INTEGERs, those of fifteen digits REALs, longer
      // ones their exact text.
      {"SELECT sum(x) FROM (SELECT '1.5' AS x UNION ALL SELECT '2.5')", "integer:4"},
      {"SELECT total(x) FROM (SELECT '1.5' AS x UNION ALL SELECT '2.5')", "real:4"},
      {"SELECT sum(x) FROM (SELECT '99999999999.9998' AS x UNION ALL SELECT '0.0001')",
       "real:99999999999.9999"},
      {"SELECT sum(x) FROM (SELECT '123456789012345.6789' AS x UNION ALL SELECT '0.0001')",
       "text:123456789012345.679"},
      {"SELECT total(x) FROM (SELECT '999999999999999.9999' AS x UNION ALL SELECT "
       "'999999999999999.9999')",
       "text:1999999999999999.9998"},
      {"SELECT sum(x) FROM (SELECT '1.0e-05' AS x UNION ALL SELECT 0.00002)", "real:3e-05"},
      {"SELECT sum(DISTINCT x) FROM (SELECT '0.5' AS x UNION ALL SELECT '0.5' UNION ALL "
       "SELECT '0.25')",
       "real:0.75"},
      // A value without an exact decimal leaves the engine's floating-point sum.
      {"SELECT sum(x) FROM (SELECT 'abc' AS x UNION ALL SELECT 1)", "real:1"},
      {"SELECT sum(x) FROM (SELECT 1.0 / 16 AS x UNION ALL SELECT 1e-12)", "real:0.062500000001"},
  };
  for (const Case& c : cases) EXPECT_EQ(Answer(**db, c.sql), c.answer) << c.sql;
}

TEST(SqliteExactSum, RunsAsAWindowFunction) {
  server::TemporaryDatabase database(server::Engine::SQLite);
  auto db = server::Database::Open();
  ASSERT_TRUE(db) << db.Error();
  auto rows = (*db)->Query(
      "SELECT sum(x) OVER (ORDER BY x ROWS BETWEEN 1 PRECEDING AND CURRENT ROW), "
      "total(x) OVER (ORDER BY x) FROM (SELECT '0.1' AS x UNION ALL SELECT '0.2' UNION ALL "
      "SELECT '0.3' UNION ALL SELECT '123456789012345.6789')");
  ASSERT_TRUE(rows) << rows.Error();
  std::string text;
  for (const auto& row : rows->rows) text += row[0].AsText() + "|" + row[1].AsText() + ";";
  EXPECT_EQ(text, "0.1|0.1;0.3|0.3;0.5|0.6;123456789012345.9789|123456789012346.2789;");
}

}  // namespace
