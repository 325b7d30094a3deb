#include <gtest/gtest.h>

#include "AccessTestSupport.h"
#include "platform/access/Administration.h"
#include "platform/access/Login.h"
#include "platform/access/LoginPasswordWindow.h"
#include "platform/access/Passwords.h"
#include "platform/core/Text.h"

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

// What the user types into the change of their own password, and OK.
std::string Typed(const char* current, const char* password, const char* repeated) {
  return std::string("\n  set ?Current \"") + current + "\"\n  set ?NewPassword \"" + password +
         "\"\n  set ?Repeated \"" + repeated + "\"\n  press ?OK";
}

// What the supervisor does in Set Login Password for one login: choose it, type the new
// password twice and press Set.
std::string TypedFor(const char* login, const char* password, const char* repeated) {
  return std::string("\n  choose ?Logins \"") + login + "\"\n  set ?NewPassword \"" + password +
         "\"\n  set ?Repeated \"" + repeated + "\"\n  press ?Set";
}

constexpr const char* kChanged =
    "\n  message \"Change Password\" \"Your password has been changed.\"";

class PasswordWindowsTest : public AccessTest {
 protected:
  void SetUp() override {
    AccessTest::SetUp();
    if (!Ready()) return;
    AddLogin("ADMIN", kSupervisorLevel, "System", "Administrator");
    AddLogin("CLERK", 1, "Dewi", "Lestari");  // made without a password, as the demo does
    ASSERT_TRUE(SaveUser({"GONE", "", "", 1, true}));
    ASSERT_TRUE(SetPassword("ADMIN", kOld));
  }

  // Plays the steps in ADMIN's change of their own password; the failures of the play.
  Strings ChangeAsAdmin(const std::string& steps) {
    ActAs("ADMIN");
    runtime::ScriptedDriver driver = Driver("window \"Change Password\"\n" + steps);
    runtime::DriverScope scope(driver);
    ChangeOwnPassword(appNumQueue_);
    return driver.Finish();
  }
};

TEST_P(PasswordWindowsTest, TheNewOwnPasswordLogsInAndTheOldOneNoLonger) {
  EXPECT_EQ(ChangeAsAdmin(R"(
  expect ?LOC:Login "ADMIN"
  expect ?Current password
  expect ?NewPassword password
  expect ?Repeated password
)" + Typed(kOld, kNew, kNew) +
                          kChanged),
            Strings{});
  EXPECT_TRUE(LogsIn("ADMIN", kNew));
  EXPECT_FALSE(LogsIn("ADMIN", kOld));
}

TEST_P(PasswordWindowsTest, AWrongCurrentPasswordIsRefusedAndChangesNothing) {
  EXPECT_EQ(ChangeAsAdmin(Typed("not the password", kNew, kNew) + R"(
  message "Change Password" "The current password is not correct."
  expect ?Current ""
  expect ?NewPassword ""
  expect ?Repeated ""
  press ?Cancel
)"),
            Strings{});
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
        Case{"", "", kPasswordTooShort}, Case{"eight ch", "eight ch ", kPasswordsDiffer}}) {
    std::string refusal = "\n  message \"Change Password\" \"" + std::string(c.refusal) + "\"";
    EXPECT_EQ(ChangeAsAdmin(Typed(kOld, c.password, c.repeated) + refusal + R"(
  expect ?NewPassword ""
  expect ?Repeated ""
  press ?Cancel
)"),
              Strings{})
        << c.password << "/" << c.repeated;
    EXPECT_TRUE(LogsIn("ADMIN", kOld)) << c.password << "/" << c.repeated;
  }
}

TEST_P(PasswordWindowsTest, APasswordIsSetAsTypedBlanksIncludedAndLogsInSo) {
  for (const char* password : {"seven77 ", " starts with one", "two  at end  "}) {
    std::string trimmed(core::Trim(password));
    // The supervisor gives it to the clerk...
    ActAs("ADMIN");
    runtime::ScriptedDriver driver =
        Driver("window \"Set Login Password\"" + TypedFor("CLERK", password, password) + R"(
  message "Set Login Password" "The password of CLERK has been set."
  press ?Close
)");
    {
      runtime::DriverScope scope(driver);
      SetLoginPassword(appNumQueue_);
    }
    EXPECT_EQ(driver.Finish(), Strings{}) << password;
    EXPECT_TRUE(LogsIn("CLERK", password)) << "[" << password << "]";
    EXPECT_FALSE(LogsIn("CLERK", trimmed.c_str())) << "[" << password << "]";
    // ...and the administrator changes their own to it, and back, giving it as current.
    EXPECT_EQ(ChangeAsAdmin(Typed(kOld, password, password) + kChanged), Strings{}) << password;
    EXPECT_TRUE(LogsIn("ADMIN", password)) << "[" << password << "]";
    EXPECT_FALSE(LogsIn("ADMIN", trimmed.c_str())) << "[" << password << "]";
    EXPECT_EQ(ChangeAsAdmin(Typed(password, kOld, kOld) + kChanged), Strings{}) << password;
    EXPECT_TRUE(LogsIn("ADMIN", kOld)) << "[" << password << "]";
  }
}

TEST_P(PasswordWindowsTest, ARefusedTryCanBeFollowedByARightOne) {
  EXPECT_EQ(ChangeAsAdmin(Typed(kOld, "short", "short") + R"(
  message "Change Password" "A password has at least 8 characters."
)" + Typed(kOld, kNew, kNew) +
                          kChanged),
            Strings{});
  EXPECT_TRUE(LogsIn("ADMIN", kNew));
}

TEST_P(PasswordWindowsTest, NobodyLoggedInOrADisabledLoginChangesNoPassword) {
  ExpectRefusal(
      {"", "GONE"},
      R"(message "Access Restricted" "Access denied !|You have no access to this window.")",
      [this] { ChangeOwnPassword(appNumQueue_); });
}

TEST_P(PasswordWindowsTest, OnlyASupervisorSetsThePasswordOfALogin) {
  ASSERT_TRUE(SetPassword("CLERK", "clerk password"));
  ExpectRefusal(
      {"CLERK", "GONE", ""},
      R"(message "Access Restricted" "Access denied !|Only a supervisor may change access rights.")",
      [this] { SetLoginPassword(appNumQueue_); });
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
  runtime::ScriptedDriver driver =
      Driver("window \"Set Login Password\"" + TypedFor("ADMIN", kNew, kNew) + R"(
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
