#include <gtest/gtest.h>

#include "AccessTestSupport.h"
#include "platform/access/Administration.h"
#include "platform/access/Login.h"
#include "platform/access/LoginPasswordWindow.h"
#include "platform/access/Passwords.h"

namespace accesslib::testing {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kOld = "old password";
constexpr const char* kNew = "new password";

bool LogsIn(const char* login, const char* password) {
  auto session = LogIn(login, password);
  if (session) LogOut(*session);
  return static_cast<bool>(session);
}

class PasswordWindowsTest : public AccessTest {
 protected:
  void SetUp() override {
    AccessTest::SetUp();
    if (!Ready()) return;
    AddUser("ADMIN", kSupervisorLevel, "System", "Administrator");
    AddUser("CLERK", 1, "Dewi", "Lestari");  // made without a password, as the demo does
    ASSERT_TRUE(SaveUser({"GONE", "", "", 1, true}));
    ASSERT_TRUE(SetPassword("ADMIN", kOld));
  }
};

TEST_P(PasswordWindowsTest, TheNewOwnPasswordLogsInAndTheOldOneNoLonger) {
  ActAs("ADMIN");
  runtime::ScriptedDriver driver = Driver(std::string(R"(
window "Change Password"
  expect ?LOC:Login "ADMIN"
  expect ?Current password
  expect ?NewPassword password
  expect ?Repeated password
  set ?Current ")") + kOld + R"("
  set ?NewPassword ")" + kNew + R"("
  set ?Repeated ")" + kNew + R"("
  press ?OK
  message "Change Password" "Your password has been changed."
)");
  runtime::DriverScope scope(driver);
  ChangeOwnPassword(appNumQueue_);
  EXPECT_EQ(driver.Finish(), Strings{});
  EXPECT_TRUE(LogsIn("ADMIN", kNew));
  EXPECT_FALSE(LogsIn("ADMIN", kOld));
}

TEST_P(PasswordWindowsTest, AWrongCurrentPasswordIsRefusedAndChangesNothing) {
  ActAs("ADMIN");
  runtime::ScriptedDriver driver = Driver(std::string(R"(
window "Change Password"
  set ?Current "not the password"
  set ?NewPassword ")") + kNew + R"("
  set ?Repeated ")" + kNew + R"("
  press ?OK
  message "Change Password" "The current password is not correct."
  expect ?Current ""
  expect ?NewPassword ""
  expect ?Repeated ""
  press ?Cancel
)");
  runtime::DriverScope scope(driver);
  ChangeOwnPassword(appNumQueue_);
  EXPECT_EQ(driver.Finish(), Strings{});
  EXPECT_TRUE(LogsIn("ADMIN", kOld));
  EXPECT_FALSE(LogsIn("ADMIN", kNew));
}

TEST_P(PasswordWindowsTest, ANewPasswordThatDiffersFromItsRepetitionOrIsTooShortIsRefused) {
  struct Case {
    const char* password;
    const char* repeated;
    std::string_view refusal;
  };
  for (const Case& c :
       {Case{kNew, "new passwort", kPasswordsDiffer}, Case{"seven77", "seven77", kPasswordTooShort},
        Case{"", "", kPasswordTooShort}, Case{"seven77 ", "seven77 ", kPasswordTooShort}}) {
    ActAs("ADMIN");
    runtime::ScriptedDriver driver = Driver(std::string(R"(
window "Change Password"
  set ?Current ")") + kOld + R"("
  set ?NewPassword ")" + c.password + R"("
  set ?Repeated ")" + c.repeated + R"("
  press ?OK
  message "Change Password" ")" + std::string(c.refusal) +
                                            R"("
  expect ?NewPassword ""
  expect ?Repeated ""
  press ?Cancel
)");
    runtime::DriverScope scope(driver);
    ChangeOwnPassword(appNumQueue_);
    EXPECT_EQ(driver.Finish(), Strings{}) << c.password << "/" << c.repeated;
    EXPECT_TRUE(LogsIn("ADMIN", kOld)) << c.password << "/" << c.repeated;
  }
}

TEST_P(PasswordWindowsTest, ARefusedTryCanBeFollowedByARightOne) {
  ActAs("ADMIN");
  runtime::ScriptedDriver driver = Driver(std::string(R"(
window "Change Password"
  set ?Current ")") + kOld + R"("
  set ?NewPassword "short"
  set ?Repeated "short"
  press ?OK
  message "Change Password" "A password has at least 8 characters."
  set ?NewPassword ")" + kNew + R"("
  set ?Repeated ")" + kNew + R"("
  press ?OK
  message "Change Password" "Your password has been changed."
)");
  runtime::DriverScope scope(driver);
  ChangeOwnPassword(appNumQueue_);
  EXPECT_EQ(driver.Finish(), Strings{});
  EXPECT_TRUE(LogsIn("ADMIN", kNew));
}

TEST_P(PasswordWindowsTest, NobodyLoggedInOrADisabledLoginChangesNoPassword) {
  for (const char* login : {"", "GONE"}) {
    Nobody();
    if (*login != '\0') ActAs(login);
    runtime::ScriptedDriver driver = Driver(R"(
message "Access Restricted" "Access denied !|You have no access to this window."
)");
    runtime::DriverScope scope(driver);
    ChangeOwnPassword(appNumQueue_);
    EXPECT_TRUE(driver.Windows().empty()) << login;
    EXPECT_EQ(driver.Finish(), Strings{}) << login;
  }
}

TEST_P(PasswordWindowsTest, OnlyASupervisorSetsThePasswordOfALogin) {
  ASSERT_TRUE(SetPassword("CLERK", "clerk password"));
  for (const char* login : {"CLERK", "GONE", ""}) {
    Nobody();
    if (*login != '\0') ActAs(login);
    runtime::ScriptedDriver driver = Driver(R"(
message "Access Restricted" "Access denied !|Only a supervisor may change access rights."
)");
    runtime::DriverScope scope(driver);
    SetLoginPassword(appNumQueue_);
    EXPECT_TRUE(driver.Windows().empty()) << login;
    EXPECT_EQ(driver.Finish(), Strings{}) << login;
  }
}

TEST_P(PasswordWindowsTest, TheSupervisorGivesTheClerkAPasswordTheClerkLogsInWith) {
  EXPECT_FALSE(LogsIn("CLERK", kNew));
  ActAs("ADMIN");
  runtime::ScriptedDriver driver = Driver(std::string(R"(
window "Set Login Password"
  expect ?Logins rows 2
  expect ?Logins row 1 "ADMIN" "System Administrator" "3"
  expect ?Logins row 2 "CLERK" "Dewi Lestari" "1"
  expect ?NewPassword password
  expect ?Repeated password
  choose ?Logins "CLERK"
  set ?NewPassword ")") + kNew + R"("
  set ?Repeated "not the same"
  press ?Set
  message "Set Login Password" "The two passwords differ."
  set ?NewPassword ")" + kNew + R"("
  set ?Repeated ")" + kNew + R"("
  press ?Set
  message "Set Login Password" "The password of CLERK has been set."
  expect ?NewPassword ""
  expect ?Repeated ""
  press ?Close
)");
  runtime::DriverScope scope(driver);
  SetLoginPassword(appNumQueue_);
  EXPECT_EQ(driver.Finish(), Strings{});
  EXPECT_TRUE(LogsIn("CLERK", kNew));
  EXPECT_TRUE(LogsIn("ADMIN", kOld)) << "only the chosen login's password changed";
}

TEST_P(PasswordWindowsTest, EverySaveChecksTheSupervisorLevelAgain) {
  ASSERT_TRUE(SetPassword("CLERK", "clerk password"));
  ActAs("CLERK");  // as if the clerk had lost the level after the window opened
  runtime::ScriptedDriver driver = Driver(std::string(R"(
window "Set Login Password"
  choose ?Logins "ADMIN"
  set ?NewPassword ")") + kNew + R"("
  set ?Repeated ")" + kNew + R"("
  press ?Set
  message "Access Restricted" "Access denied !|Only a supervisor may change access rights."
  expect ?NewPassword ""
  press ?Close
)");
  runtime::DriverScope scope(driver);
  LoginPasswordWindow window(appNumQueue_);
  window.Run();
  EXPECT_EQ(driver.Finish(), Strings{});
  EXPECT_TRUE(LogsIn("ADMIN", kOld));
  EXPECT_FALSE(LogsIn("ADMIN", kNew));
}

TORVA_FOR_EACH_ENGINE(PasswordWindowsTest);

}  // namespace
}  // namespace accesslib::testing
