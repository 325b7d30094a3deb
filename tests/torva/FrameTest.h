#pragma once
// The frame tests' fixture: a fresh database with the schema on each engine, a working
// folder of the test's own for the INI files and the report output, a login at work in a
// session with its rights on the fixture list, a few types and entities, and a scripted
// driver that keeps the SQL the windows send.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/classlib/PassThroughRecording.h"
#include "platform/core/FieldTypes.h"
#include "platform/runtime/ScriptedDriver.h"
#include "tests/support/Engines.h"

namespace frametest {

class FrameTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override;
  void SetUp() override;
  void TearDown() override;

  // Runs SQL text of the module's dialect; a failure fails the test.
  static void Sql(const std::string& text);
  // The login's mask on the fixture list from now on.
  static void Grant(core::LONG mask);
  // Every right of the fixture list.
  static constexpr core::LONG kAllRights = 0x1F;

  // Plays the script while the procedure runs; answers GlobalResponse.
  int Play(void (*procedure)(), const std::string& script, int request = 0);
  // What went wrong in the last play ("" when all went as scripted).
  std::string Failures() const;
  std::vector<std::string> SentSql() const;
  bool Sent(const std::string& text) const;

  std::unique_ptr<runtime::ScriptedDriver> driver_;
  std::filesystem::path folder_;
  core::LONG session_ = 0;

 private:
  std::vector<std::string> failures_;
  std::vector<std::string> sent_;
};

}  // namespace frametest
