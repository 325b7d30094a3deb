#pragma once
// The fixture of the module's window tests: a fresh database with the suite's schema on
// each engine, a working folder of its own for the INI files, and the login ANN at work
// in a session of the access library, a supervisor unless a test works as someone else.
// The module is started as the host starts it, so that its files report their errors.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/access/Access.h"
#include "platform/access/Administration.h"
#include "platform/access/Sessions.h"
#include "platform/classlib/PassThroughRecording.h"
#include "platform/quarn/Globals.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/ScriptedDriver.h"
#include "tests/platform/quarn/QuarnTest.h"
#include "tests/platform/quarn/ScriptedTest.h"
#include "tests/support/PassThroughRows.h"
#include "torva/frame/ModuleStart.h"

namespace torvatest {

class ModuleWindowTest : public quarntest::QuarnTest {
 protected:
  void SetUp() override {
    QuarnTest::SetUp();
    if (!Ready()) return;
    torva::TORVA_INIT(nullptr, nullptr);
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

  // The driver of the script's steps; a script that does not parse fails the test.
  static std::unique_ptr<runtime::ScriptedDriver> DriverOf(const std::string& script) {
    auto parsed = runtime::Script::Parse(script);
    EXPECT_TRUE(parsed.Ok()) << parsed.Error();
    return std::make_unique<runtime::ScriptedDriver>(parsed.Ok() ? std::move(parsed).Value()
                                                                 : runtime::Script());
  }
  // Runs the call on this thread with the request in GlobalRequest while the driver plays,
  // the SQL texts the windows send kept in the driver's record; answers GlobalResponse.
  static int PlayWith(runtime::ScriptedDriver& driver, const std::function<void()>& call,
                      int request) {
    runtime::DriverScope scope(driver);
    classlib::PassThroughRecording recording(driver);
    runtime::GlobalRequest() = static_cast<uint8_t>(request);
    call();
    return runtime::GlobalResponse();
  }
};

}  // namespace torvatest
