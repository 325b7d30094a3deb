#include "server/TemporaryDatabase.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace server {
namespace {

std::string TestServer() {
  const char* value = std::getenv(TemporaryDatabase::kPostgresVariable);
  return value ? value : "";
}

std::string NewSchemaName() {
  static std::atomic<int> counter{0};
  std::random_device random;
  return "torva_test_" + std::to_string(getpid()) + "_" + std::to_string(++counter) + "_" +
         std::to_string(random() % 1000000);
}

void RunOnServer(const std::string& sql) {
  auto connection = Database::Connect(DatabaseTarget::Postgres(TestServer(), "public"));
  if (!connection) throw std::runtime_error("test server: " + connection.Error());
  Status status = (*connection)->ExecuteOnce(sql);
  if (!status) throw std::runtime_error("test server: " + status.Message());
}

}  // namespace

TemporaryDatabase::TemporaryDatabase(Engine engine, Database::Initializer initializer) {
  if (engine == Engine::SQLite) {
    std::string pattern = (std::filesystem::temp_directory_path() / "torva-db.XXXXXX").string();
    if (!mkdtemp(pattern.data()))
      throw std::runtime_error("cannot make a folder for a test database");
    folder_ = pattern;
    target_ = DatabaseTarget::Sqlite(folder_ + "/torva.db");
  } else {
    if (TestServer().empty()) {
      throw std::runtime_error(std::string(kPostgresVariable) + " names no PostgreSQL server");
    }
    target_ = DatabaseTarget::Postgres(TestServer(), NewSchemaName());
    RunOnServer("CREATE SCHEMA " + target_.schema);
  }
  Database::Configure(target_, std::move(initializer));
}

TemporaryDatabase::~TemporaryDatabase() {
  Database::Reset();
  try {
    if (target_.engine == Engine::PostgreSQL)
      RunOnServer("DROP SCHEMA IF EXISTS " + target_.schema + " CASCADE");
  } catch (const std::exception&) {
    // A schema that cannot be dropped stays behind on the test server; the test's own
    // outcome stands.
  }
  if (!folder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

bool TemporaryDatabase::Available(Engine engine) {
  return engine == Engine::SQLite || !TestServer().empty();
}

}  // namespace server
