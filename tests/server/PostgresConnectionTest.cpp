// What the PostgreSQL driver pins on every connection, whatever the server, the database
// or the role were set to.

#include <gtest/gtest.h>

#include "platform/core/SqlText.h"
#include "server/Database.h"
#include "server/drivers/PostgresConnection.h"
#include "tests/support/Engines.h"
#include "tests/support/ScratchPostgresDatabase.h"

namespace {

TEST(PostgresConnection, AQuotedValueWithBackslashesComesBackAsWrittenWhateverTheDatabaseSays) {
  TORVA_REQUIRE_ENGINE(server::Engine::PostgreSQL);
  testsupport::ScratchPostgresDatabase database;
  testsupport::ScratchPostgresDatabase::Administer("ALTER DATABASE " + database.Name() +
                                                   " SET standard_conforming_strings = off");
  auto db = server::Database::Connect(
      server::DatabaseTarget::Postgres(database.ConnectionString(), "public"));
  ASSERT_TRUE(db) << db.Error();
  ASSERT_TRUE((*db)->ExecuteOnce("CREATE TABLE notes (id integer, body text)"));
  const char* values[] = {"C:\\books\\it's here", "ends in a backslash \\",
                          "\\' ; DROP TABLE notes; --", "\\\\n is not a line break"};
  int id = 0;
  for (const char* value : values) {
    std::string sql =
        "INSERT INTO notes VALUES (" + std::to_string(++id) + ", " + core::SqlString(value) + ")";
    server::Status stored = (*db)->ExecuteOnce(sql);
    ASSERT_TRUE(stored) << sql << ": " << stored.Message();
    auto read = (*db)->QueryOnce("SELECT body FROM notes WHERE id = " + std::to_string(id));
    ASSERT_TRUE(read) << read.Error();
    ASSERT_EQ(read->rows.size(), 1u) << sql;
    EXPECT_EQ(read->rows[0][0].AsText(), value);
  }
}

}  // namespace
