#pragma once
// Runs a parameterized test suite once per database engine. The PostgreSQL tests skip
// themselves unless TORVA_TEST_PG names a test server (TORVA_REQUIRE_ENGINE at the top of
// SetUp); the list of tests stays the same either way. Each test makes its own temporary
// database (server::TemporaryDatabase), so tests run side by side.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "server/Database.h"
#include "server/TemporaryDatabase.h"

namespace server {

// Names the engine in test listings instead of its bytes.
inline void PrintTo(Engine engine, std::ostream* out) {
  *out << EngineName(engine);
}

}  // namespace server

namespace testsupport {

inline std::string EngineLabel(const ::testing::TestParamInfo<server::Engine>& info) {
  return std::string(server::EngineName(info.param));
}

}  // namespace testsupport

#define TORVA_FOR_EACH_ENGINE(Suite)                                                              \
  INSTANTIATE_TEST_SUITE_P(Engines, Suite,                                                        \
                           ::testing::Values(server::Engine::SQLite, server::Engine::PostgreSQL), \
                           testsupport::EngineLabel)

#define TORVA_REQUIRE_ENGINE(engine)                                               \
  if (!server::TemporaryDatabase::Available(engine)) {                             \
    GTEST_SKIP() << server::TemporaryDatabase::kPostgresVariable << " is not set"; \
  }

namespace testsupport {

// A test on a fresh temporary database of its engine, made by Initializer(); db_ is this
// thread's connection to it. A SetUp of a subclass calls this one first and returns when
// it skipped or failed.
class DatabaseTest : public ::testing::TestWithParam<server::Engine> {
 protected:
  virtual server::Database::Initializer Initializer() const { return {}; }

  void SetUp() override {
    TORVA_REQUIRE_ENGINE(GetParam());
    database_ = std::make_unique<server::TemporaryDatabase>(GetParam(), Initializer());
    auto opened = server::Database::Open();
    ASSERT_TRUE(opened) << opened.Error();
    db_ = *opened;
  }

  bool Ready() const { return !IsSkipped() && !HasFatalFailure(); }

  std::unique_ptr<server::TemporaryDatabase> database_;
  server::Connection* db_ = nullptr;
};

}  // namespace testsupport
