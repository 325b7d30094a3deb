#include <gtest/gtest.h>

#include "platform/quarn/FileDefinition.h"
#include "platform/quarn/Schema.h"
#include "server/Database.h"
#include "server/PassThrough.h"
#include "tests/support/Engines.h"

namespace {

class SchemaTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &quarn::CreateSchema; }
};

TEST_P(SchemaTest, MakesATableOrViewForEveryFile) {
  for (const quarn::FileDefinition* file : quarn::AllFiles()) {
    auto rows =
        db_->QueryOnce("SELECT count(*) FROM " + db_->QuoteIdentifier(file->layout->Table()));
    EXPECT_TRUE(rows) << file->label << ": " << rows.Error();
  }
  auto version = server::PassThrough::Query("select Version from DBA.SchemaVersion");
  ASSERT_TRUE(version) << version.Error();
  ASSERT_EQ(version->rows.size(), 1u);
  EXPECT_EQ(version->rows[0][0].AsInteger(), quarn::kSchemaVersion);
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
  EXPECT_EQ(count->rows[0][0].AsInteger(), 7) << "one index per key besides the primary one";
}

TEST_P(SchemaTest, RunsOnceAndRefusesANewerDatabase) {
  EXPECT_TRUE(quarn::CreateSchema(*db_)) << "a second run leaves the database as it is";
  ASSERT_TRUE(db_->ExecuteOnce("UPDATE SchemaVersion SET Version = Version + 1"));
  server::Status refused = quarn::CreateSchema(*db_);
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.Message().find("newer than this program"), std::string::npos)
      << refused.Message();
}

TORVA_FOR_EACH_ENGINE(SchemaTest);

}  // namespace
