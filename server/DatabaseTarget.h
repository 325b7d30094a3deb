#pragma once
// Where the database is: an SQLite file, or a PostgreSQL server with the schema that
// holds the suite's objects. A plain value type.

#include <chrono>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "server/drivers/Engine.h"
#include "server/drivers/LockWait.h"

namespace server {

struct DatabaseTarget {
  static constexpr std::string_view kDefaultSchema = "dba";

  Engine engine = Engine::SQLite;
  // The SQLite file, or the libpq connection string or postgresql:// address.
  std::string location;
  // PostgreSQL: the schema of the tables, views and functions; the owner DBA of the
  // module's SQL text stands for it.
  std::string schema = std::string(kDefaultSchema);
  // How long a statement waits for a lock another connection holds before it fails with
  // kLockWaitOver (shorter in tests that wait for it).
  std::chrono::milliseconds lockWait = kDefaultLockWait;

  // "postgresql://..." and "postgres://..." addresses and key=value connection strings
  // ("host=... dbname=...") name a PostgreSQL server; anything else is an SQLite file,
  // with or without a "sqlite:" in front.
  static core::Result<DatabaseTarget> Parse(std::string_view text);
  static DatabaseTarget Sqlite(std::string path);
  static DatabaseTarget Postgres(std::string connectionString,
                                 std::string schema = std::string(kDefaultSchema));
};

}  // namespace server
