#include <gtest/gtest.h>

#include "server/dialect/LiteralParameters.h"

namespace {

using server::LiteralsAsParameters;

TEST(LiteralParameters, TextLiteralsOutsideResultListsAndPatternsBecomeParameters) {
  struct Case {
    const char* sql;
    const char* text;  // nullptr: the statement stays as written
    std::vector<std::string> values;
    int own = 0;
  } cases[] = {
      {"SELECT a FROM t WHERE b = 'x'", "SELECT a FROM t WHERE b = ?1", {"x"}},
      // Doubled quotes stand for one; the caller's marks come first, numbered in order.
      {"select a from t where b = 'it''s' and c = ? and d = ''",
       "select a from t where b = ?2 and c = ?1 and d = ?3",
       {"it's", ""},
       1},
      {"SELECT a FROM t WHERE b = ? AND c IN ('x', 'y') AND d = ?",
       "SELECT a FROM t WHERE b = ?1 AND c IN (?3, ?4) AND d = ?2",
       {"x", "y"},
       2},
      // An unnamed result column is named after its text.
      {"SELECT 'x', b FROM t WHERE b = 'y'", "SELECT 'x', b FROM t WHERE b = ?1", {"y"}},
      {"SELECT (SELECT max(a) FROM t WHERE b = 'y') FROM u", nullptr, {}},
      {"SELECT a IS NOT DISTINCT FROM 'x' FROM t WHERE b = 'y'",
       "SELECT a IS NOT DISTINCT FROM 'x' FROM t WHERE b = ?1",
       {"y"}},
      {"SELECT a FROM t WHERE b = 'x' UNION SELECT 'z' FROM u WHERE c = 'w'",
       "SELECT a FROM t WHERE b = ?1 UNION SELECT 'z' FROM u WHERE c = ?2",
       {"x", "w"}},
      {"SELECT * FROM (SELECT a, 'k' FROM t WHERE b = 'x') s WHERE s.a = 'y'",
       "SELECT * FROM (SELECT a, 'k' FROM t WHERE b = ?1) s WHERE s.a = ?2",
       {"x", "y"}},
      {"WITH c AS (SELECT a FROM t WHERE b = 'x') SELECT a FROM c",
       "WITH c AS (SELECT a FROM t WHERE b = ?1) SELECT a FROM c",
       {"x"}},
      // Patterns stay literal, so that the engine may read them along an index.
      {"SELECT a FROM t WHERE b LIKE 'x%' ESCAPE '\\' AND c NOT GLOB 'y*' AND d = 'z'",
       "SELECT a FROM t WHERE b LIKE 'x%' ESCAPE '\\' AND c NOT GLOB 'y*' AND d = ?1",
       {"z"}},
      {"SELECT a FROM t WHERE like('x%', b) AND d = 'z'",
       "SELECT a FROM t WHERE like('x%', b) AND d = ?1",
       {"z"}},
      // Names, blobs, comments and numbers are no text literals.
      {"SELECT a FROM t WHERE b = x'0A' AND \"it's\" = 1 AND c = 2.5 -- d = 'x'", nullptr, {}},
      {"SELECT a FROM t WHERE b = 'x' /* 'y' */ AND 't'.c = 1",
       "SELECT a FROM t WHERE b = ?1 /* 'y' */ AND 't'.c = 1",
       {"x"}},
      {"SELECT a FROM t ORDER BY 2 LIMIT 1", nullptr, {}},
      // Writes: the values, but not what RETURNING names.
      {"UPDATE t SET a = 'x' WHERE b = 'y'", "UPDATE t SET a = ?1 WHERE b = ?2", {"x", "y"}},
      {"INSERT INTO t (a, b) VALUES ('x', 1)", "INSERT INTO t (a, b) VALUES (?1, 1)", {"x"}},
      {"DELETE FROM t WHERE a = 'x' RETURNING 'gone'",
       "DELETE FROM t WHERE a = ?1 RETURNING 'gone'",
       {"x"}},
      // Other kinds of statement, other marks, quotes the layer does not read.
      {"CREATE TABLE t (a TEXT DEFAULT 'x')", nullptr, {}},
      {"CREATE VIEW v AS SELECT a FROM t WHERE b = 'x'", nullptr, {}},
      {"PRAGMA table_info('t')", nullptr, {}},
      {"SELECT a FROM t WHERE b = ?1 AND c = 'x'", nullptr, {}},
      {"SELECT a FROM t WHERE b = :b AND c = 'x'", nullptr, {}},
      {"SELECT [a'] FROM t WHERE c = 'x'", nullptr, {}},
      {"SELECT a FROM t WHERE b = 'x", nullptr, {}},
      {"SELECT a FROM t WHERE b = 'x'''", "SELECT a FROM t WHERE b = ?1", {"x'"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    auto form = LiteralsAsParameters(c.sql);
    if (c.text == nullptr) {
      EXPECT_FALSE(form) << form->text;
      continue;
    }
    ASSERT_TRUE(form);
    EXPECT_EQ(form->text, c.text);
    EXPECT_EQ(form->ownParameters, c.own);
    std::vector<std::string> values;
    for (const server::SqlValue& v : form->values) {
      EXPECT_TRUE(v.IsText());
      values.push_back(v.AsText());
    }
    EXPECT_EQ(values, c.values);
  }
}

TEST(LiteralParameters, ABulkOfLiteralsStaysAsWritten) {
  std::string sql = "INSERT INTO t (a) VALUES ('0')";
  for (int i = 1; i < 100; ++i) sql += ", ('" + std::to_string(i) + "')";
  EXPECT_FALSE(LiteralsAsParameters(sql));
}

}  // namespace
