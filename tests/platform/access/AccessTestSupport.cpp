#include "AccessTestSupport.h"

#include <gtest/gtest.h>

#include "platform/access/Access.h"
#include "platform/access/Administration.h"
#include "platform/access/Login.h"
#include "platform/access/Sessions.h"
#include "platform/records/Schema.h"
#include "platform/runtime/Globals.h"

namespace accesslib::testing {

server::Database::Initializer AccessTest::Initializer() const {
  return &records::CreateSchema;
}

void AccessTest::SetUp() {
  DatabaseTest::SetUp();
  runtime::GlobalResponse() = 0;
}

void AccessTest::TearDown() {
  Nobody();
  ds_CloseTables();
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

}  // namespace accesslib::testing
