#include <gtest/gtest.h>

#include "platform/core/Text.h"
#include "platform/records/FileDefinition.h"
#include "platform/records/Schema.h"
#include "server/Database.h"
#include "server/PassThrough.h"
#include "tests/support/Engines.h"
#include "tests/support/ForeignSqliteFile.h"
#include "tests/support/ScratchPostgresDatabase.h"

namespace {

class SchemaTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }
};

TEST_P(SchemaTest, MakesATableOrViewForEveryFile) {
  for (const records::FileDefinition* file : records::AllFiles()) {
    auto rows =
        db_->QueryOnce("SELECT count(*) FROM " + db_->QuoteIdentifier(file->layout->Table()));
    EXPECT_TRUE(rows) << file->label << ": " << rows.Error();
  }
  auto version = server::PassThrough::Query("select Version from DBA.SchemaVersion");
  ASSERT_TRUE(version) << version.Error();
  ASSERT_EQ(version->rows.size(), 1u);
  EXPECT_EQ(version->rows[0][0].AsInteger(), records::kSchemaVersion);
}

TEST_P(SchemaTest, KeysAreIndexedAndUniqueKeysRefuseDuplicates) {
  ASSERT_TRUE(server::PassThrough::Execute(
      "insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('AB', 'ann')"));
  server::Status again = server::PassThrough::Execute(
      "insert into DBA.RPTrTypeUsers (TrType, LoginID) values ('AB   ', 'ann  ')");
  EXPECT_EQ(again.Code(), server::Status::kServerError);
  std::string indexes =
      GetParam() == server::Engine::SQLite
          ? "select count(*) from sqlite_master where type = 'index' and tbl_name = 'RPTransHdr' "
            "and name not like 'sqlite_%'"
          : "select count(*) from pg_indexes where tablename = 'rptranshdr' and schemaname = "
            "current_schema() and indexname not like '%pkey'";
  auto count = db_->QueryOnce(indexes);
  ASSERT_TRUE(count) << count.Error();
  EXPECT_EQ(count->rows[0][0].AsInteger(), 8) << "one index per key besides the primary one";
}

TEST_P(SchemaTest, RunsOnceAndRefusesANewerDatabase) {
  EXPECT_TRUE(records::CreateSchema(*db_)) << "a second run leaves the database as it is";
  ASSERT_TRUE(db_->ExecuteOnce("UPDATE SchemaVersion SET Version = Version + 1"));
  server::Status refused = records::CreateSchema(*db_);
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.Message().find("newer than this program"), std::string::npos)
      << refused.Message();
}

TEST_P(SchemaTest, ATableOfAnEarlierVersionKeepsItsChecksAndRefusesAlike) {
  // Too long for the transaction type (5 characters) and for the description (40).
  const std::string inserts[] = {
      "insert into DBA.RPTRType (TrType) values ('TOOLONG')",
      "insert into DBA.RPTRType (TrType, Description) values ('OK', '" + std::string(41, 'D') +
          "')",
  };
  auto refusals = [&] {
    std::vector<std::string> messages;
    for (const std::string& insert : inserts)
      messages.push_back(server::PassThrough::Execute(insert).Message());
    return messages;
  };
  std::vector<std::string> fresh = refusals();
  EXPECT_NE(core::Lower(fresh[0]).find("trtype: up to 5 characters"), std::string::npos)
      << fresh[0];
  EXPECT_NE(core::Lower(fresh[1]).find("description: up to 40 characters"), std::string::npos)
      << fresh[1];

  // The table as version 15 made it: its lengths checked by the table, and without the
  // description, which a later version added.
  const records::RecordLayout& layout = *records::FindFile("RPTRTYPE")->layout;
  std::string table = db_->QuoteIdentifier(layout.Table());
  std::string sql = "CREATE TABLE " + table + " (";
  for (size_t c = 0; c < layout.Columns().size(); ++c) {
    server::TableColumn column = layout.TableColumn(static_cast<int>(c));
    if (core::Lower(column.name) == "description") continue;
    column.table.clear();
    sql += db_->ColumnDefinition(column) + ", ";
  }
  sql += "PRIMARY KEY (" + db_->QuoteIdentifier("TrType") + "))";
  bool postgres = GetParam() == server::Engine::PostgreSQL;
  ASSERT_TRUE(db_->ExecuteOnce("DROP TABLE " + table + (postgres ? " CASCADE" : "")));
  if (postgres) {
    ASSERT_TRUE(db_->ExecuteOnce("DROP DOMAIN \"rptrtype.trtype\", \"rptrtype.description\""));
  }
  ASSERT_TRUE(db_->ExecuteOnce(sql)) << sql;
  ASSERT_TRUE(db_->ExecuteOnce("UPDATE SchemaVersion SET Version = 15"));

  ASSERT_TRUE(records::CreateSchema(*db_));
  EXPECT_EQ(refusals(), fresh) << "the table's check and the added column's domain";
  ASSERT_TRUE(server::PassThrough::Execute(
      "insert into DBA.RPTRType (TrType, Description) values ('PI', 'Purchase invoice')"));
  auto stored =
      server::PassThrough::Query("select Description from DBA.RPTRType where TrType = 'PI   '");
  ASSERT_TRUE(stored) << stored.Error();
  ASSERT_EQ(stored->rows.size(), 1u);
  EXPECT_EQ(stored->rows[0][0].AsText(), "Purchase invoice");
  if (postgres) {
    auto types = db_->QueryOnce(
        "SELECT a.attname, format_type(a.atttypid, a.atttypmod) FROM pg_attribute a "
        "WHERE a.attrelid = to_regclass('rptrtype') AND a.attname IN ('trtype', "
        "'description') ORDER BY 1");
    ASSERT_TRUE(types) << types.Error();
    ASSERT_EQ(types->rows.size(), 2u);
    EXPECT_EQ(types->rows[0][1].AsText(), "\"rptrtype.description\"") << "the added column";
    EXPECT_EQ(types->rows[1][1].AsText(), "bpchar") << "the earlier column keeps its check";
    auto domains = db_->QueryOnce(
        "SELECT count(*) FROM pg_type WHERE typname = 'rptrtype.trtype' AND typnamespace = "
        "to_regnamespace(current_schema())");
    ASSERT_TRUE(domains) << domains.Error();
    EXPECT_EQ(domains->rows[0][0].AsInteger(), 0) << "no domain made for a column kept";
  }
}

TEST_P(SchemaTest, AnotherApplicationsDatabaseIsRefusedAndLeftAsItWas) {
  std::unique_ptr<testsupport::ForeignSqliteFile> file;
  std::unique_ptr<testsupport::ScratchPostgresDatabase> database;
  server::DatabaseTarget target;
  std::string name;
  if (GetParam() == server::Engine::SQLite) {
    file = std::make_unique<testsupport::ForeignSqliteFile>();
    target = server::DatabaseTarget::Sqlite(file->Path());
    name = file->Path();
  } else {
    database = std::make_unique<testsupport::ScratchPostgresDatabase>();
    target = server::DatabaseTarget::Postgres(database->ConnectionString());
    auto other = server::Database::Connect(
        server::DatabaseTarget::Postgres(database->ConnectionString(), "public"));
    ASSERT_TRUE(other) << other.Error();
    ASSERT_TRUE((*other)->ExecuteOnce("CREATE TABLE customers (id integer, name text)"));
    name = database->Name();
  }
  server::Status refused;
  {
    auto connection = server::Database::Connect(target);
    ASSERT_TRUE(connection) << connection.Error();
    refused = records::CreateSchema(**connection);
    if (database) {
      auto schemas =
          (*connection)->QueryOnce("SELECT count(*) FROM pg_namespace WHERE nspname = 'dba'");
      ASSERT_TRUE(schemas) << schemas.Error();
      EXPECT_EQ(schemas->rows[0][0].AsInteger(), 0) << "no schema made in the other database";
    }
  }
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.Message().find("the database " + name + " holds tables of another application"),
            std::string::npos)
      << refused.Message();
  EXPECT_NE(refused.Message().find("customers"), std::string::npos) << refused.Message();
  if (file) {
    EXPECT_TRUE(file->Untouched());
  }
}

TEST(Schema, ANewSchemaIsMadeBesideOtherSchemasOfTheSameProgram) {
  // Another company's books on the same server: the database holds TORVA's schemas only.
  TORVA_REQUIRE_ENGINE(server::Engine::PostgreSQL);
  testsupport::ScratchPostgresDatabase database;
  for (const char* schema : {"first_books", "second_books"}) {
    auto connection = server::Database::Connect(
        server::DatabaseTarget::Postgres(database.ConnectionString(), schema));
    ASSERT_TRUE(connection) << connection.Error();
    ASSERT_TRUE(records::CreateSchema(**connection)) << schema;
    EXPECT_TRUE((*connection)->QueryOnce("SELECT count(*) FROM rptranshdr")) << schema;
  }
}

TORVA_FOR_EACH_ENGINE(SchemaTest);

}  // namespace
