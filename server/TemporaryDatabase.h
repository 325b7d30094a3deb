#pragma once
// A fresh, empty database made for one test or benchmark and removed afterwards: an
// SQLite file in a folder of its own, or a private schema on the PostgreSQL server that
// TORVA_TEST_PG names, so that tests can run side by side. It is the process's database
// while it lives. Use from one thread at a time; not copyable.

#include <string>

#include "server/Database.h"

namespace server {

class TemporaryDatabase {
 public:
  // The environment variable with the libpq connection string of the test server.
  static constexpr const char* kPostgresVariable = "TORVA_TEST_PG";

  explicit TemporaryDatabase(Engine engine, Database::Initializer initializer = {});
  TemporaryDatabase(const TemporaryDatabase&) = delete;
  TemporaryDatabase& operator=(const TemporaryDatabase&) = delete;
  ~TemporaryDatabase();

  const DatabaseTarget& Target() const { return target_; }

  // SQLite always; PostgreSQL when TORVA_TEST_PG names a server.
  static bool Available(Engine engine);

 private:
  DatabaseTarget target_;
  std::string folder_;
};

}  // namespace server
