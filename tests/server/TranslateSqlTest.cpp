#include <gtest/gtest.h>

#include "server/dialect/TranslateSql.h"

namespace {

using server::Engine;
using server::TranslatedStatement;

std::string Sql(std::string_view text, Engine engine) {
  auto statements = server::TranslateSql(text, engine);
  return statements.size() == 1 ? statements[0].sql
                                : "<" + std::to_string(statements.size()) + " statements>";
}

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
    ASSERT_EQ(statements.size(), 1u) << c.text;
    EXPECT_EQ(statements[0].kind, TranslatedStatement::Kind::Call) << c.text;
    EXPECT_EQ(statements[0].routine, c.routine) << c.text;
    EXPECT_EQ(statements[0].arguments.size(), c.arguments) << c.text;
    EXPECT_EQ(statements[0].wantsResult, c.wantsResult) << c.text;
  }
  auto plain = server::TranslateSql("select count(*) from T", Engine::SQLite);
  EXPECT_EQ(plain[0].kind, TranslatedStatement::Kind::Sql);
}

TEST(TranslateSql, SplitsStatementsOutsideLiterals) {
  auto statements =
      server::TranslateSql("delete from DBA.T where a = 'x;y'; commit", Engine::SQLite);
  ASSERT_EQ(statements.size(), 2u);
  EXPECT_EQ(statements[0].sql, "delete from T where a = 'x;y'");
  EXPECT_EQ(statements[1].kind, TranslatedStatement::Kind::Commit);
}

// A filter that writes a setting's text into its statement ("'<S>'=0") compares it as
// the suite's database does, as a number, on both engines; a text that is no number
// equals no number.
TEST(TranslateSql, DecidesATextComparedWithANumberAsANumberComparison) {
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
  for (const Case& c : cases) {
    EXPECT_EQ(Sql(c.text, Engine::SQLite), c.translated) << c.text;
    EXPECT_EQ(Sql(c.text, Engine::PostgreSQL), c.translated) << c.text;
  }
}

}  // namespace
