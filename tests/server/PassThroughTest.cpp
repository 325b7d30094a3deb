#include <gtest/gtest.h>

#include <regex>

#include "platform/core/Date.h"
#include "platform/core/SqlText.h"
#include "server/Database.h"
#include "server/PassThrough.h"
#include "server/routines/ReadConfig.h"
#include "server/routines/RoutineRegistry.h"
#include "tests/support/Engines.h"

namespace {

using server::TableColumn;
using server::PassThrough;
using K = server::TableColumn::Kind;

// A few tables of the suite's shape, made by hand so that these tests need nothing above
// the server; GetConfig reads PXConfig.
server::Status CreateTables(server::Connection& db) {
  auto table = [&](const std::string& name, std::vector<TableColumn> columns,
                   std::vector<std::string> key) {
    std::string sql = "CREATE TABLE " + db.QuoteIdentifier(name) + " (";
    for (const TableColumn& c : columns) sql += db.ColumnDefinition(c) + ", ";
    sql += "PRIMARY KEY (";
    for (size_t i = 0; i < key.size(); ++i) sql += (i ? ", " : "") + db.QuoteIdentifier(key[i]);
    return db.ExecuteOnce(sql + "))");
  };
  for (server::Status s : {
           table("RPTransHdr",
                 {{"SiteID", K::Text, 10},
                  {"Sys", K::Integer},
                  {"TrType", K::Text, 5},
                  {"TrNo", K::Text, 15},
                  {"NetAmt", K::Decimal, 0, 19, 4}},
                 {"SiteID", "Sys"}),
           table("RPTRType", {{"TrType", K::Text, 5}, {"RP_", K::SmallInteger}}, {"TrType"}),
           table("RPTrTypeUsers", {{"TrType", K::Text, 5}, {"LoginID", K::Text, 12}},
                 {"TrType", "LoginID"}),
           table("PXConfig",
                 {{"Name", K::Text, 50},
                  {"Scope1", K::Text, 1},
                  {"Scope2", K::Text, 1},
                  {"Value", K::Text, 255}},
                 {"Name", "Scope1", "Scope2"}),
       }) {
    if (!s) return s;
  }
  if (db.GetEngine() == server::Engine::PostgreSQL) {
    for (const std::string& function : server::RoutineRegistry::PostgresFunctions()) {
      if (server::Status s = db.ExecuteOnce(function); !s) return s;
    }
  }
  return server::Status::Ok();
}

// Test routines: one that adds a type user, one that doubles a number, one that writes
// and then fails.
core::Result<server::SqlValue> AddUser(server::RoutineCall& call) {
  server::Status s = call.connection.Execute(
      "INSERT INTO RPTrTypeUsers (TrType, LoginID) VALUES (?, ?)", call.arguments);
  if (!s) return core::Result<server::SqlValue>::Failure(s.Message());
  return server::SqlValue::Null();
}
const server::RoutineRegistration kAddUser({.name = "Test_AddUser",
                                            .parameters = {"TrType", "LoginID"},
                                            .body = &AddUser});
const server::RoutineRegistration kDouble({
    .name = "Test_Double",
    .parameters = {"Value"},
    .body = [](server::RoutineCall& call) -> core::Result<server::SqlValue> {
      return server::SqlValue::Number(call.Argument(0).AsDecimal() * core::Decimal(2));
    },
});
const server::RoutineRegistration kFailing({
    .name = "Test_AddThenFail",
    .parameters = {"TrType"},
    .body = [](server::RoutineCall& call) -> core::Result<server::SqlValue> {
      std::vector<server::SqlValue> row{call.Argument(0), server::SqlValue::Text("someone")};
      if (server::Status s = call.connection.Execute(
              "INSERT INTO RPTrTypeUsers (TrType, LoginID) VALUES (?, ?)", row);
          !s) {
        return core::Result<server::SqlValue>::Failure(s.Message());
      }
      return core::Result<server::SqlValue>::Failure("Test_AddThenFail refused");
    },
});

// Reads a setting, changes it with a statement of the call and reads it again; tells
// whether the call kept what it read.
const server::RoutineRegistration kRereadSetting({
    .name = "Test_RereadSetting",
    .parameters = {"Name"},
    .body = [](server::RoutineCall& call) -> core::Result<server::SqlValue> {
      using R = core::Result<server::SqlValue>;
      server::Connection& db = call.connection;
      std::string name = call.Argument(0).AsText();
      auto before = server::ReadConfig(db, name, "G", "G", server::SqlValue::Text("none"));
      if (!before) return R::Failure(before.Error());
      bool kept = db.CallSettings() && db.CallSettings()->size() == 1;
      std::vector<server::SqlValue> key{call.Argument(0)};
      if (server::Status s = db.Execute(
              "UPDATE " + db.QuoteIdentifier("PXConfig") + " SET " + db.QuoteIdentifier("Value") +
                  " = 'changed' WHERE " + db.QuoteIdentifier("Name") + " = ?",
              key);
          !s)
        return R::Failure(s.Message());
      auto after = server::ReadConfig(db, name, "G", "G", server::SqlValue::Text("none"));
      if (!after) return R::Failure(after.Error());
      return server::SqlValue::Text(before->AsText() + "|" + after->AsText() + "|" +
                                    (kept ? "kept" : "read each time"));
    },
});

class PassThroughTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &CreateTables; }

  void SetUp() override {
    DatabaseTest::SetUp();
    if (!Ready()) return;
    for (const char* sql : {
             "insert into DBA.RPTransHdr values ('S1', 1, 'AB', 'AB001', 12.5)",
             "insert into DBA.RPTransHdr values ('S1', 2, 'AB', 'AB002', 20)",
             "insert into DBA.RPTransHdr values ('S2', 1, 'CD', 'CD001', 99.9999)",
             "insert into DBA.RPTRType values ('AB', 0)",
             "insert into DBA.RPTRType values ('ZZ', 1)",
             "insert into DBA.PXConfig values ('QEV_On', 'G', 'G', '1')",
             "insert into DBA.PXConfig values ('Report', 'G', 'G', 'AP_x.rpt')",
         }) {
      ASSERT_TRUE(PassThrough::Execute(sql)) << sql;
    }
  }

  // The rows of the query as text, cells joined by '|', rows by ';'.
  static std::string Rows(std::string_view sql) {
    auto result = PassThrough::Query(sql);
    if (!result) return "error: " + result.Error();
    std::string text;
    for (size_t r = 0; r < result->rows.size(); ++r) {
      if (r) text += ";";
      for (size_t c = 0; c < result->rows[r].size(); ++c) {
        const server::SqlValue& v = result->rows[r][c];
        text += (c ? "|" : "") + (v.IsNull()     ? std::string("null")
                                  : v.IsNumber() ? v.AsDecimal().ToString()
                                                 : v.AsText());
      }
    }
    return text;
  }
};

TEST_P(PassThroughTest, QueriesOfTheModuleGiveTheSameRowsOnEitherEngine) {
  struct Case {
    const char* sql;
    const char* rows;
  } cases[] = {
      {"select if exists (select 1 from DBA.RPTransHdr where trtype='AB') then 1 else 0 endif",
       "1"},
      {"select if exists (select 1 from DBA.RPTransHdr where trtype='XY') then 1 else 0 endif",
       "0"},
      {"Select 1 where exists(select * from DBA.RPTransHdr where TrNo='CD001')", "1"},
      {"Select 1 where exists(select * from DBA.RPTransHdr where TrNo='none')", ""},
      {"select isnull((select 1 from DBA.RPTransHdr where TrNo='AB002'),0)", "1"},
      {"select isnull((select 1 from DBA.RPTransHdr where TrNo='none'),0)", "0"},
      {"select Count(*) from DBA.RPTransHdr a,DBA.RPTRType b where a.TRType=b.TRType and "
       "a.SiteID>='S1'",
       "2"},
      {"select Sum(NetAmt) from \"DBA\".RPTransHdr where NetAmt between 10 and 21", "32.5"},
      {"select Max(TrNo) from DBA.RPTransHdr where SiteID = 'S1'", "AB002"},
      {"select count(*) from DBA.RPTRType RPT1 where RPT1.\"RP_\" = 0", "1"},
      {"select count(*) from DBA.RPTransHdr RPT where RPT.\"TRTYPE\" = 'AB   ' and rpt.\"SiteId\" "
       "= 'S1'",
       "2"},
      {"select locate('abcdef','cd')", "3"},
      {"select locate(TrNo,'0',3) from DBA.RPTransHdr where Sys=1 and SiteID='S1'", "3"},
      {"select first TrNo from DBA.RPTransHdr order by TrNo desc", "CD001"},
      {"select isnull((select first 1 from DBA.RPTransHdr where SiteID='S2'),0)", "1"},
      {"select 1 where GetConfig('QEV_On','G','G',0)=1", "1"},
      {"select 1 where DBA.GetConfig('QEV_Off','G','G',0)=1", ""},
      {"select count(*) from DBA.RPTRType where (GetConfig('QEV_On','G','G',0)=0 or RP_ = 1)", "1"},
      {"select DBA.GetConfig('Report','G','G','none')", "AP_x.rpt"},
      {"select DBA.GetConfig('Missing','G','G','none')", "none"},
      {"select DBA.Test_Double(21.25)", "42.5"},
      {"select TrNo from DBA.RPTransHdr where TrNo = 'it''s; -- not a comment'", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Rows(c.sql), c.rows) << c.sql;
}

TEST_P(PassThroughTest, ARoutineCallReadsASettingOnceAndTheNextCallReadsItAgain) {
  EXPECT_EQ(Rows("select DBA.Test_RereadSetting('Report')"), "AP_x.rpt|changed|kept");
  // Outside a call nothing is kept; a change made between two calls is seen by the next.
  EXPECT_EQ(db_->CallSettings(), nullptr);
  ASSERT_TRUE(PassThrough::Execute("update DBA.PXConfig set Value = 'again' where Name = 'Report'"));
  EXPECT_EQ(Rows("select DBA.Test_RereadSetting('Report')"), "again|changed|kept");
  // A missing setting is kept as missing, and its first write is seen too.
  EXPECT_EQ(Rows("select DBA.Test_RereadSetting('Missing')"), "none|none|kept");
}

TEST_P(PassThroughTest, ServerDateAndTimeComeAsText) {
  EXPECT_EQ(Rows("select current date"), core::Date::Today().ToIso());
  EXPECT_TRUE(std::regex_match(Rows("select dateformat(now(*),'hh:nn:ss')"),
                               std::regex(R"(\d\d:\d\d:\d\d)")));
  EXPECT_EQ(Rows("select dateformat('2024-03-07','yyyy/mm/dd yy')"), "2024/03/07 24");
}

TEST_P(PassThroughTest, StatementsOfTheModuleWriteOnEitherEngine) {
  // A login goes as the global holds it, padded to 12; it is the same key as the clipped one.
  for (const char* sql : {
           "Insert Into DBA.RPTrTypeUsers(TrType,LoginID) on existing skip Values('AB   ','jdoe    "
           "    ')",
           "Insert Into DBA.RPTrTypeUsers(TrType,LoginID) on existing skip Values('AB','jdoe')",
           "NoResultCall DBA.Test_AddUser('AB','ann')",
           "NoResultCall \"DBA\".Test_AddUser('CD','o''neil')",
           "call DBA.Test_AddUser(upper('cd'), 'b' || 'ob')",
           "Update DBA.RPTransHdr Set TrNo = 'AB003' where SiteID = 'S1' and Sys = 2",
           "delete from DBA.RPTransHdr where SiteID = 'S2'; commit",
       }) {
    server::Status status = PassThrough::Execute(sql);
    EXPECT_TRUE(status) << sql << ": " << status.Message();
  }
  EXPECT_EQ(Rows("select TrType, LoginID from DBA.RPTrTypeUsers order by TrType, LoginID"),
            "AB|ann;AB   |jdoe        ;CD|bob;CD|o'neil");
  EXPECT_EQ(Rows("select TrNo from DBA.RPTransHdr order by SiteID, Sys"), "AB001;AB003");
}

TEST_P(PassThroughTest, QuotedValuesCannotChangeWhatAStatementDoes) {
  std::string evil = "x'); delete from DBA.RPTransHdr; --";
  ASSERT_TRUE(PassThrough::Execute("Insert Into DBA.RPTrTypeUsers(TrType,LoginID) Values('EV'," +
                                   core::SqlString(evil.substr(0, 12)) + ")"));
  ASSERT_TRUE(
      PassThrough::Execute("NoResultCall DBA.Test_AddUser('EW'," + core::SqlString("a';--") + ")"));
  EXPECT_EQ(
      Rows("select LoginID from DBA.RPTrTypeUsers where TrType in ('EV', 'EW') order by TrType"),
      evil.substr(0, 12) + ";a';--");
  EXPECT_EQ(Rows("select count(*) from DBA.RPTransHdr"), "3");
}

TEST_P(PassThroughTest, FailuresAreErrorNinetyWithTheMessage) {
  struct Case {
    const char* sql;
    const char* words;  // part of the message
  } cases[] = {
      {"select * from DBA.NoSuchTable", "nosuchtable"},
      {"NoResultCall DBA.NoSuchProcedure('x')", "NoSuchProcedure"},
      {"NoResultCall DBA.Test_AddUser('only one')", "wrong number of arguments"},
      {"Insert Into DBA.RPTRType values ('AB', 0)", ""},
      {"Insert Into DBA.RPTRType values ('TOOLONG', 0)", "up to 5 characters"},
  };
  for (const Case& c : cases) {
    server::Status status = PassThrough::Execute(c.sql);
    EXPECT_EQ(status.Code(), server::Status::kServerError) << c.sql;
    std::string message = status.Message();
    std::transform(message.begin(), message.end(), message.begin(), ::tolower);
    std::string words = c.words;
    std::transform(words.begin(), words.end(), words.begin(), ::tolower);
    EXPECT_NE(message.find(words), std::string::npos) << c.sql << ": " << status.Message();
  }
  EXPECT_EQ(Rows("select count(*) from DBA.RPTRType"), "2") << "the connection goes on";
}

TEST_P(PassThroughTest, AFailingRoutineLeavesNothingBehind) {
  server::Status status = PassThrough::Execute("NoResultCall DBA.Test_AddThenFail('QQ')");
  EXPECT_EQ(status.Code(), server::Status::kServerError);
  EXPECT_EQ(status.Message(), "Test_AddThenFail refused");
  EXPECT_EQ(Rows("select count(*) from DBA.RPTrTypeUsers where TrType = 'QQ'"), "0");
}

TEST_P(PassThroughTest, TheObserverSeesEveryTextAsSent) {
  std::vector<std::string> seen;
  PassThrough::SetObserver([&](const std::string& sql) { seen.push_back(sql); });
  PassThrough::Execute("NoResultCall DBA.Test_AddUser('AB','x')");
  PassThrough::Query("select nothing from nowhere");
  PassThrough::SetObserver({});
  PassThrough::Query("select 1");
  EXPECT_EQ(seen, (std::vector<std::string>{"NoResultCall DBA.Test_AddUser('AB','x')",
                                            "select nothing from nowhere"}));
}

TORVA_FOR_EACH_ENGINE(PassThroughTest);

}  // namespace
