/*
 * Feeds SQL text in the suite's dialect to server::TranslateSql and compares what comes back for
 * SQLite and PostgreSQL. Most tests are tables of cases run through one helper that reduces the
 * result to the text of its single statement; those on routine calls and on splitting look at the
 * translated statements themselves, at their kind, routine and arguments. The expected texts are
 * compared character by character, so blanks and letter case count as well. No database is opened,
 * and the tests share no state.
 */
#include <gtest/gtest.h>

#include "server/dialect/TranslateSql.h"

namespace {

using server::Engine;
using server::TranslatedStatement;

// Gives the text of the only statement. Any other count comes back as a text such as "<2
// statements>", so a wrong split fails the comparison readably instead of indexing an empty
// vector.
std::string Sql(std::string_view text, Engine engine) {
  auto statements = server::TranslateSql(text, engine);
  return statements.size() == 1 ? statements[0].sql
                                : "<" + std::to_string(statements.size()) + " statements>";
}

// Spacing shows which parts are rebuilt: arguments of a rewritten function are joined again with
// ", ", while the rest keeps its own blanks and case. A quoted name is lowercased for PostgreSQL,
// where quotes make case count, so "RP_" becomes "rp_". The row limit of "first" moves to the end
// of its own select, inside the parenthesis when that select is nested.
TEST(TranslateSql, RewritesTheShapesOfTheModule) {
  struct Case {
    const char* text;
    const char* sqlite;
    const char* postgres;
  } cases[] = {
      {"select 1 from DBA.RPTRType", "select 1 from RPTRType", "select 1 from RPTRType"},
      {"select 1 from \"DBA\".RPTRType RPT1 where RPT1.\"RP_\" = 0",
       "select 1 from RPTRType RPT1 where RPT1.\"RP_\" = 0",
       "select 1 from RPTRType RPT1 where RPT1.\"rp_\" = 0"},
      {"select if exists (select 1 from DBA.T where a='x') then 1 else 0 endif",
       "select CASE WHEN exists (select 1 from T where a='x') then 1 else 0 END",
       "select CASE WHEN exists (select 1 from T where a='x') then 1 else 0 END"},
      {"select isnull((select 1 from DBA.T),0)", "select coalesce((select 1 from T), 0)",
       "select coalesce((select 1 from T), 0)"},
      {"select current date", "select date('now', 'localtime')", "select current_date"},
      {"select dateformat(now(*),'hh:nn:ss')",
       "select strftime('%H:%M:%S', datetime('now', 'localtime'))",
       "select to_char(CAST(localtimestamp(0) AS timestamp), 'HH24:MI:SS')"},
      {"select locate(a,'x') from T", "select instr(a, 'x') from T",
       "select strpos(a, 'x') from T"},
      {"select right(OrderNo,2) from T", "select substr(OrderNo, -(2)) from T",
       "select right(OrderNo, 2) from T"},
      {"select list (a.TrNo,', ') from T a", "select group_concat(a.TrNo, ', ') from T a",
       "select string_agg(CAST(a.TrNo AS text), ', ') from T a"},
      {"Insert Into DBA.U(TrType,LoginID) on existing skip Values('AB','jo')",
       "Insert Into U(TrType,LoginID) Values('AB','jo') ON CONFLICT DO NOTHING",
       "Insert Into U(TrType,LoginID) Values('AB','jo') ON CONFLICT DO NOTHING"},
      {"select first a from T order by a", "select a from T order by a LIMIT 1",
       "select a from T order by a LIMIT 1"},
      {"select isnull((select first 1 from T where b=2),0)",
       "select coalesce((select 1 from T where b=2 LIMIT 1), 0)",
       "select coalesce((select 1 from T where b=2 LIMIT 1), 0)"},
      // Literals and comments are never looked into.
      {"select 'DBA.x isnull( current date endif' -- if now(*)",
       "select 'DBA.x isnull( current date endif' -- if now(*)",
       "select 'DBA.x isnull( current date endif' -- if now(*)"},
      // An "if" that is not an expression stays as it is.
      {"drop table if exists T", "drop table if exists T", "drop table if exists T"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sql(c.text, Engine::SQLite), c.sqlite) << c.text;
    EXPECT_EQ(Sql(c.text, Engine::PostgreSQL), c.postgres) << c.text;
  }
}

// Arguments are split at outer commas only: in (12,'x,y', (1+2)) the comma in the literal does not
// count, which leaves 3. A parenthesis inside a literal opens nothing, and empty parentheses give
// 0 arguments. A call written as a select wants its result; NoResultCall and call do not.
TEST(TranslateSql, RecognisesCallsOfRoutines) {
  struct Case {
    const char* text;
    const char* routine;
    size_t arguments;
    bool wantsResult;
  } cases[] = {
      {"NoResultCall DBA.RPCopyRPTrTypeUsers('AB   ','CD   ')", "RPCopyRPTrTypeUsers", 2, false},
      {"NoResultCall \"DBA\".AP_CopyTaxGroup('a','b')", "AP_CopyTaxGroup", 2, false},
      {"call DBA.RP_BatchPrint(12,'x,y', (1+2))", "RP_BatchPrint", 3, false},
      {"SELECT DBA.PX_CheckPunctuation('a(b')", "PX_CheckPunctuation", 1, true},
      {"select GetNothing()", "GetNothing", 0, true},
  };
  for (const Case& c : cases) {
    auto statements = server::TranslateSql(c.text, Engine::SQLite);
    // Fatal, because the lines below read statements[0].
    ASSERT_EQ(statements.size(), 1u) << c.text;
    EXPECT_EQ(statements[0].kind, TranslatedStatement::Kind::Call) << c.text;
    EXPECT_EQ(statements[0].routine, c.routine) << c.text;
    EXPECT_EQ(statements[0].arguments.size(), c.arguments) << c.text;
    EXPECT_EQ(statements[0].wantsResult, c.wantsResult) << c.text;
  }
  // A select of a function is not enough to make a call: count(*) with a from clause stays plain
  // SQL.
  auto plain = server::TranslateSql("select count(*) from T", Engine::SQLite);
  EXPECT_EQ(plain[0].kind, TranslatedStatement::Kind::Sql);
}

// A double holds about 15 to 17 significant digits, so 999999999999999.9999 with its 19 would be
// rounded; in quotes its digits survive. A sign that belongs to the number goes inside the quotes,
// even across a blank, while the minus of "a - 1234567890123456.5" stays outside. Left bare are
// 9223372036854775807, the largest 64-bit integer, and 0.00000000000000001, which is long but has
// one significant digit.
TEST(TranslateSql, GivesSQLiteTheExactTextOfANumberLongerThanADouble) {
  struct Case {
    const char* text;
    const char* sqlite;  // PostgreSQL reads every literal exactly: the text stays as it is
  } cases[] = {
      {"select 1 from T where NetAmt = 999999999999999.9999",
       "select 1 from T where NetAmt = '999999999999999.9999'"},
      {"insert into T values (1, -123456789012345.6789,- 1234567890123456.7)",
       "insert into T values (1, '-123456789012345.6789','-1234567890123456.7')"},
      {"select a - 1234567890123456.5, b+1234567890123456.5 from T where x > -1e-20",
       "select a - '1234567890123456.5', b+'1234567890123456.5' from T where x > -1e-20"},
      {"select (-999999999999999.9999), 12.5, -12345678901.2345, 9223372036854775807 from T",
       "select ('-999999999999999.9999'), 12.5, -12345678901.2345, 9223372036854775807 from T"},
      {"select 99999999999999999999 where x between -12345678901234567.5 and 0.00000000000000001",
       "select '99999999999999999999' where x between '-12345678901234567.5' and "
       "0.00000000000000001"},
      {"select x from T where a = '123456789012345.6789' and b = 123456789012345.6789e2",
       "select x from T where a = '123456789012345.6789' and b = '123456789012345.6789e2'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sql(c.text, Engine::SQLite), c.sqlite) << c.text;
    EXPECT_EQ(Sql(c.text, Engine::PostgreSQL), c.text) << c.text;
  }
  // A routine's literal arguments are read from the text exactly, on either engine.
  auto call = server::TranslateSql("NoResultCall DBA.P(-123456789012345.6789)", Engine::SQLite);
  // The argument keeps its sign and every digit, and gets no quotes, unlike a number within a
  // plain SQLite statement.
  ASSERT_EQ(call.size(), 1u);
  EXPECT_EQ(call[0].arguments, std::vector<std::string>{"-123456789012345.6789"});
}

// The wrapping depends on what stands directly beside the sum: a comparison, between or in, on
// either side, in any letter case and without blanks. In "sum(a) + 1 > 2" the neighbour is the
// addition, and in "(select sum(b) from U) > 0" the comparison belongs to the subselect, so
// neither is wrapped.
TEST(TranslateSql, GivesSQLiteASumThatIsComparedAsAnExactDecimal) {
  struct Case {
    const char* text;
    const char* sqlite;  // PostgreSQL compares its exact sums as they are
  } cases[] = {
      {"select g from T group by g having sum(a) > 0",
       "select g from T group by g having (CAST(sum(a) AS DECIMAL_TEXT) COLLATE DECIMAL) > 0"},
      {"select g from T group by g having 0<>Total(a - b) and SUM(a)not between 1 and 2",
       "select g from T group by g having 0<>(CAST(Total(a - b) AS DECIMAL_TEXT) COLLATE DECIMAL) "
       "and (CAST(SUM(a) AS DECIMAL_TEXT) COLLATE DECIMAL)not between 1 and 2"},
      {"select case when sum(isnull(a, 0)) in (1, 2) then 1 end from T",
       "select case when (CAST(sum(coalesce(a, 0)) AS DECIMAL_TEXT) COLLATE DECIMAL) in (1, 2) "
       "then 1 end from T"},
      // A sum that is read, or computed with, is left as it is.
      {"select sum(a), sum(a) + 1 > 2, g from T where (select sum(b) from U) > 0",
       "select sum(a), sum(a) + 1 > 2, g from T where (select sum(b) from U) > 0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sql(c.text, Engine::SQLite), c.sqlite) << c.text;
    std::string postgres = c.text;
    // The isnull becomes coalesce on PostgreSQL too, so the expected text needs that one change;
    // 12 is the length of "isnull(a, 0)". The check comes first because std::string::replace
    // throws when given npos as its position.
    if (postgres.find("isnull(a, 0)") != std::string::npos)
      postgres.replace(postgres.find("isnull(a, 0)"), 12, "coalesce(a, 0)");
    EXPECT_EQ(Sql(c.text, Engine::PostgreSQL), postgres) << c.text;
  }
}

TEST(TranslateSql, SplitsStatementsOutsideLiterals) {
  auto statements =
      server::TranslateSql("delete from DBA.T where a = 'x;y'; commit", Engine::SQLite);
  // The semicolon within 'x;y' does not split, so there are two statements and not three; commit
  // is recognised by its kind and not passed on as SQL.
  ASSERT_EQ(statements.size(), 2u);
  EXPECT_EQ(statements[0].sql, "delete from T where a = 'x;y'");
  EXPECT_EQ(statements[1].kind, TranslatedStatement::Kind::Commit);
}

// A filter that writes a setting's text into its statement ("'<S>'=0") compares it as
// the suite's database does, as a number, on both engines; a text that is no number
// equals no number.
TEST(TranslateSql, DecidesATextComparedWithANumberAsANumberComparison) {
  // A decided comparison is replaced by 1 = 1 or 1 = 0, which keeps the and, or and parentheses
  // around it valid. Blanks around the number do not matter: 1 <> ' 1 ' compares 1 with 1 and is
  // false. '2.50' >= 2.5 holds because the values are equal though the texts differ. 'yes' equals
  // no number, so 'yes'=0 is false and 'yes'<>1 is true.
  struct Case {
    const char* text;
    const char* translated;
  } cases[] = {
      {"select 1 where '0'=0", "select 1 where 1 = 1"},
      {"select 1 where ('1'=0 or ('1'=1 and b = 2))",
       "select 1 where (1 = 0 or (1 = 1 and b = 2))"},
      {"select 1 where 1 <> ' 1 '", "select 1 where 1 = 0"},
      {"select 1 where '2.50' >= 2.5 and x = 1", "select 1 where 1 = 1 and x = 1"},
      {"select 1 where 'yes'=0 or 'yes'<>1", "select 1 where 1 = 0 or 1 = 1"},
      {"select 1 where ''=0", "select 1 where 1 = 0"},
      // Nothing is decided where more binds to a side, or for an order of a text that is
      // no number, or for two texts or two numbers.
      {"select 1 where a || '1' = 1", "select 1 where a || '1' = 1"},
      {"select 1 where '1' = 1 + b", "select 1 where '1' = 1 + b"},
      {"select 1 where 'x' < 1", "select 1 where 'x' < 1"},
      {"select 1 where '1' = '1' and 1 = 1", "select 1 where '1' = '1' and 1 = 1"},
      {"select 1 where c between 1 and '5'", "select 1 where c between 1 and '5'"},
  };
  // Both engines share one expected text, since the comparison is settled during translation and
  // not left to either of them.
  for (const Case& c : cases) {
    EXPECT_EQ(Sql(c.text, Engine::SQLite), c.translated) << c.text;
    EXPECT_EQ(Sql(c.text, Engine::PostgreSQL), c.translated) << c.text;
  }
}

}  // namespace
