// The passwords of a scripted run: out of the environment as the host starts, whatever
// the run goes on to do, and handed out once.

#include <gtest/gtest.h>

#include <cstdlib>

#include "host/StartPasswords.h"

namespace {

TEST(StartPasswords, BothAreTakenOutOfTheEnvironmentAndHandedOutOnce) {
  setenv(host::kAdminPasswordVariable, "administrator's password ", 1);
  setenv(host::kClerkPasswordVariable, "the clerk's", 1);
  host::StartPasswords passwords = host::StartPasswords::FromEnvironment();
  EXPECT_EQ(std::getenv(host::kAdminPasswordVariable), nullptr);
  EXPECT_EQ(std::getenv(host::kClerkPasswordVariable), nullptr);

  host::StartPasswords moved = std::move(passwords);
  EXPECT_FALSE(passwords.TakeAdministrator()) << "a moved password stays in one place";
  EXPECT_EQ(moved.TakeAdministrator().value_or(""), "administrator's password ");
  EXPECT_FALSE(moved.TakeAdministrator());
  EXPECT_EQ(moved.TakeClerk().value_or(""), "the clerk's");
  EXPECT_FALSE(moved.TakeClerk());
}

TEST(StartPasswords, AnUnsetVariableGivesNone) {
  unsetenv(host::kAdminPasswordVariable);
  setenv(host::kClerkPasswordVariable, "", 1);
  host::StartPasswords passwords = host::StartPasswords::FromEnvironment();
  EXPECT_FALSE(passwords.TakeAdministrator());
  EXPECT_EQ(passwords.TakeClerk(), std::optional<std::string>(""));
  EXPECT_EQ(std::getenv(host::kClerkPasswordVariable), nullptr);
}

}  // namespace
