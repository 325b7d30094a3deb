#pragma once
// The frame tests' fixture: the module's window fixture (a fresh database on each engine,
// a working folder, the module started) with a clerk at work who holds the rights given
// on the fixture list, the report output in the working folder, a few types and
// entities, and a scripted driver that keeps the SQL the windows send.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/FieldTypes.h"
#include "tests/support/ScriptPlayer.h"
#include "tests/torva/ModuleWindowTest.h"

namespace frametest {

class FrameTest : public torvatest::ModuleWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The login's mask on the fixture list from now on.
  void Grant(core::LONG mask);
  // Every right of the fixture list.
  static constexpr core::LONG kAllRights = 0x1F;

  // Plays the script while the procedure runs; answers GlobalResponse.
  int Play(void (*procedure)(), const std::string& script, int request = 0);
  // What went wrong in the last play ("" when all went as scripted).
  std::string Failures() const;
  std::vector<std::string> SentSql() const;
  bool Sent(const std::string& text) const;

  std::unique_ptr<testsupport::ScriptPlayer> driver_;

 private:
  std::vector<std::string> failures_;
  std::vector<std::string> sent_;
};

}  // namespace frametest
