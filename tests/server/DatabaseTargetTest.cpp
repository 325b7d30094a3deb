/*
 * Checks how a text naming a database is read: a PostgreSQL URL or key=value pairs choose
 * PostgreSQL, a plain path or the prefix sqlite: chooses SQLite.
 */
#include <gtest/gtest.h>

#include "server/DatabaseTarget.h"

namespace {

TEST(DatabaseTarget, TellsTheEngineFromTheText) {
  struct Case {
    const char* text;
    server::Engine engine;
    const char* location;
  } cases[] = {
      {"/home/ann/.local/share/torva/torva.db", server::Engine::SQLite,
       "/home/ann/.local/share/torva/torva.db"},
      {"sqlite:demo.db", server::Engine::SQLite, "demo.db"},
      {"postgresql://ann@db.example/torva", server::Engine::PostgreSQL,
       "postgresql://ann@db.example/torva"},
      {"postgres://db/torva", server::Engine::PostgreSQL, "postgres://db/torva"},
      {"host=/tmp/pg port=5432 dbname=torva", server::Engine::PostgreSQL,
       "host=/tmp/pg port=5432 dbname=torva"},
      {"  dbname=torva  ", server::Engine::PostgreSQL, "dbname=torva"},
  };
  for (const Case& c : cases) {
    auto target = server::DatabaseTarget::Parse(c.text);
    ASSERT_TRUE(target) << c.text;
    EXPECT_EQ(target->engine, c.engine) << c.text;
    // The sqlite: prefix and the outer blanks are dropped, while a PostgreSQL URL keeps its
    // scheme.
    EXPECT_EQ(target->location, c.location) << c.text;
    EXPECT_EQ(target->schema, "dba") << c.text;
  }
  // Blanks alone, or the prefix with nothing after it, leave no location, so Parse gives no
  // target.
  EXPECT_FALSE(server::DatabaseTarget::Parse("   "));
  EXPECT_FALSE(server::DatabaseTarget::Parse("sqlite:"));
}

}  // namespace
