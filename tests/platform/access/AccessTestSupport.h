#pragma once
// What the access library's tests share: a fresh database with the schema on each
// engine, logins made with their level and rights (testsupport::Logins), and a scripted
// driver from a script text.

#include <functional>
#include <initializer_list>
#include <string>

#include "platform/access/AccessTables.h"
#include "platform/core/FieldTypes.h"
#include "platform/quarn/Globals.h"
#include "platform/runtime/ScriptedDriver.h"
#include "tests/support/Engines.h"
#include "tests/support/Logins.h"
#include "tests/support/ScriptPlayer.h"

namespace accesslib::testing {

class AccessTest : public testsupport::DatabaseTest, protected testsupport::Logins {
 protected:
  server::Database::Initializer Initializer() const override;
  void SetUp() override;
  void TearDown() override;

  // The stored mask, or -99 when there is no row.
  core::LONG StoredMask(const std::string& key, const std::string& login) const;
  // Works as each login in turn ("" for nobody) and calls `open`, which must show the
  // script's message and open no window.
  void ExpectRefusal(std::initializer_list<const char*> logins, const std::string& message,
                     const std::function<void()>& open);

  // The session of the login at work.
  core::LONG& appNumQueue_ = quarn::AppNumQueue();
};

using testsupport::Driver;

}  // namespace accesslib::testing
