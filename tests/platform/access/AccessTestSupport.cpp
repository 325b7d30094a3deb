#include "AccessTestSupport.h"

#include <gtest/gtest.h>

#include "platform/access/Access.h"
#include "platform/access/Administration.h"
#include "platform/access/Login.h"
#include "platform/access/Sessions.h"
#include "platform/quarn/Schema.h"
#include "platform/runtime/Globals.h"

namespace accesslib::testing {

server::Database::Initializer AccessTest::Initializer() const {
  return &quarn::CreateSchema;
}

void AccessTest::SetUp() {
  DatabaseTest::SetUp();
  runtime::GlobalResponse() = 0;
}

void AccessTest::TearDown() {
  Nobody();
  ds_CloseTables();
}

void AccessTest::AddUser(const std::string& login, int level, const std::string& firstName,
                         const std::string& lastName) {
  server::Status saved = SaveUser({login, firstName, lastName, level, false});
  ASSERT_TRUE(saved) << saved.Message();
}

void AccessTest::Grant(const std::string& key, const std::string& login, core::LONG mask) {
  server::Status saved = SetRights(key, login, mask);
  ASSERT_TRUE(saved) << saved.Message();
}

core::LONG AccessTest::StoredMask(const std::string& key, const std::string& login) const {
  std::vector<server::SqlValue> where{server::SqlValue::Text(key), server::SqlValue::Text(login)};
  auto rows = db_->QueryOnce("SELECT " + db_->QuoteIdentifier("Mask") + " FROM " +
                                 db_->QuoteIdentifier("DS_Rights") + " WHERE " +
                                 db_->QuoteIdentifier("WindowKey") + " = ? AND " +
                                 db_->QuoteIdentifier("LoginID") + " = ?",
                             where);
  EXPECT_TRUE(rows) << rows.Error();
  if (!rows || rows->rows.empty()) return -99;
  return static_cast<core::LONG>(rows->rows[0][0].AsInteger());
}

void AccessTest::ActAs(const std::string& login) {
  Nobody();
  appNumQueue_ = OpenSession(login);
}

void AccessTest::Nobody() {
  LogOut(appNumQueue_);
  appNumQueue_ = 0;
}

void AccessTest::ExpectRefusal(std::initializer_list<const char*> logins,
                               const std::string& message, const std::function<void()>& open) {
  for (const char* login : logins) {
    Nobody();
    if (*login != '\0') ActAs(login);
    runtime::ScriptedDriver driver = Driver(message);
    runtime::DriverScope scope(driver);
    open();
    EXPECT_TRUE(driver.Windows().empty()) << login;
    EXPECT_EQ(driver.Finish(), std::vector<std::string>{}) << login;
  }
}

runtime::ScriptedDriver Driver(const std::string& script) {
  auto parsed = runtime::Script::Parse(script);
  EXPECT_TRUE(parsed.Ok()) << parsed.Error();
  return runtime::ScriptedDriver(parsed.Ok() ? std::move(parsed).Value() : runtime::Script());
}

}  // namespace accesslib::testing
