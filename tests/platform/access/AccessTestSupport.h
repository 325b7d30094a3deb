#pragma once
// What the access library's tests share: a fresh database with the schema on each
// engine, logins made with their level, and a scripted driver from a script text.

#include <functional>
#include <initializer_list>
#include <string>

#include "platform/access/AccessTables.h"
#include "platform/core/FieldTypes.h"
#include "platform/runtime/ScriptedDriver.h"
#include "tests/support/Engines.h"

namespace accesslib::testing {

class AccessTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override;
  void SetUp() override;
  void TearDown() override;

  // A login with the level and names; the test fails when it cannot be saved.
  static void AddUser(const std::string& login, int level, const std::string& firstName = "",
                      const std::string& lastName = "");
  static void Grant(const std::string& key, const std::string& login, core::LONG mask);
  // The stored mask, or -99 when there is no row.
  core::LONG StoredMask(const std::string& key, const std::string& login) const;
  // Works as the login from now on, in a session as a login by the host opens it.
  void ActAs(const std::string& login);
  // Works as nobody: the session is closed.
  void Nobody();
  // Works as each login in turn ("" for nobody) and calls `open`, which must show the
  // script's message and open no window.
  void ExpectRefusal(std::initializer_list<const char*> logins, const std::string& message,
                     const std::function<void()>& open);

  core::LONG appNumQueue_ = 0;
};

runtime::ScriptedDriver Driver(const std::string& script);

}  // namespace accesslib::testing
