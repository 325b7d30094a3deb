#pragma once
// Runs a parameterized test suite once per database engine. The PostgreSQL tests skip
// themselves unless TORVA_TEST_PG names a test server (TORVA_REQUIRE_ENGINE at the top of
// SetUp); the list of tests stays the same either way. Each test makes its own temporary
// database (server::TemporaryDatabase), so tests run side by side.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "server/TemporaryDatabase.h"

namespace server {

// Names the engine in test listings instead of its bytes.
inline void PrintTo(Engine engine, std::ostream* out) { *out << EngineName(engine); }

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

#define TORVA_REQUIRE_ENGINE(engine)                                            \
  if (!server::TemporaryDatabase::Available(engine)) {                          \
    GTEST_SKIP() << server::TemporaryDatabase::kPostgresVariable << " is not set"; \
  }
