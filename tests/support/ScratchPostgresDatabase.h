#pragma once
// A database of its own on the PostgreSQL test server (TORVA_TEST_PG), for the tests that
// change a database's settings or fill it as another application would, which the
// schemas of server::TemporaryDatabase cannot show: made empty, dropped with the object.
// One test's; not copyable.

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "server/Database.h"
#include "server/TemporaryDatabase.h"

namespace testsupport {

class ScratchPostgresDatabase {
 public:
  ScratchPostgresDatabase() {
    static std::atomic<int> counter{0};
    name_ = "torva_scratch_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
    Administer("DROP DATABASE IF EXISTS " + name_);
    Administer("CREATE DATABASE " + name_);
  }
  ~ScratchPostgresDatabase() {
    try {
      Administer("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    } catch (const std::exception&) {
      // A database that cannot be dropped stays behind on the test server.
    }
  }
  ScratchPostgresDatabase(const ScratchPostgresDatabase&) = delete;
  ScratchPostgresDatabase& operator=(const ScratchPostgresDatabase&) = delete;

  const std::string& Name() const { return name_; }
  // The test server's connection string with this database instead (libpq takes the
  // last of a repeated keyword).
  std::string ConnectionString() const { return Server() + " dbname=" + name_; }

  // Runs the statement on the test server's own database, as its administrator.
  static void Administer(const std::string& sql) {
    auto connection =
        server::Database::Connect(server::DatabaseTarget::Postgres(Server(), "public"));
    if (!connection) throw std::runtime_error("test server: " + connection.Error());
    server::Status status = (*connection)->ExecuteOnce(sql);
    if (!status) throw std::runtime_error("test server: " + status.Message());
  }

 private:
  static std::string Server() {
    const char* server = std::getenv(server::TemporaryDatabase::kPostgresVariable);
    return server != nullptr ? server : "";
  }

  std::string name_;
};

}  // namespace testsupport
