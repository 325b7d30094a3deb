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
#include "platform/access/Administration.h"
#include "platform/access/Sessions.h"
#include "platform/classlib/FileManager.h"
#include "platform/quarn/Globals.h"
#include "tests/platform/quarn/QuarnTest.h"
#include "tests/platform/quarn/ScriptedTest.h"
#include "tests/support/PassThroughRows.h"
#include "torva/frame/ModuleFiles.h"
#include "torva/frame/ModuleObjects.h"
#include "torva/frame/ModuleStart.h"

namespace torvatest {

class ModuleWindowTest : public quarntest::QuarnTest {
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
    accesslib::CloseSession(quarn::AppNumQueue());
    quarn::AppNumQueue() = 0;
    accesslib::ds_CloseTables();
    QuarnTest::TearDown();
  }

  // Works as the login from now on, with the level; a clerk (level 0) holds the rights
  // granted for each window key.
  static void ActAs(const std::string& login, int level) {
    server::Status saved = accesslib::SaveUser({login, "", "", level, false});
    ASSERT_TRUE(saved) << saved.Message();
    accesslib::CloseSession(quarn::AppNumQueue());
    quarn::AppNumQueue() = accesslib::OpenSession(login);
    quarn::GLO_CurrentLogin() = login;
  }
  static void Grant(const std::string& key, const std::string& login, core::LONG mask) {
    server::Status saved = accesslib::SetRights(key, login, mask);
    ASSERT_TRUE(saved) << saved.Message();
  }

  static std::string Rows(const std::string& sql) { return testsupport::PassThroughRows(sql); }
};

}  // namespace torvatest
