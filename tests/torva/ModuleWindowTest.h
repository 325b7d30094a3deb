#pragma once
// The fixture of the module's window tests: a fresh database with the suite's schema on
// each engine, a working folder of its own for the INI files, and the login ANN at work
// in a session of the access library, a supervisor unless a test works as someone else.
// The module is started as the host starts it, so that its files report their errors.
// The start works once per process; each test's files get the module's error manager as
// that first start gave it, since the state between tests is put back after each.

#include <gtest/gtest.h>

#include <string>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "tests/platform/quarn/QuarnTest.h"
#include "tests/support/Logins.h"
#include "tests/support/PassThroughRows.h"
#include "tests/support/ScriptPlayer.h"
#include "torva/frame/ModuleFiles.h"
#include "torva/frame/ModuleObjects.h"
#include "torva/frame/ModuleStart.h"

namespace torvatest {

class ModuleWindowTest : public quarntest::QuarnTest, protected testsupport::Logins {
 protected:
  void SetUp() override {
    QuarnTest::SetUp();
    if (!Ready()) return;
    torva::TORVA_INIT(nullptr, nullptr);
    for (std::string_view label : torva::ModuleFiles()) {
      classlib::FileManager::SetErrorsFor(label, torva::ErrorReference());
    }
    ActAs("ANN", 3);
  }
  void TearDown() override {
    Nobody();
    accesslib::ds_CloseTables();
    QuarnTest::TearDown();
  }

  static std::string Rows(const std::string& sql) { return testsupport::PassThroughRows(sql); }
};

}  // namespace torvatest
