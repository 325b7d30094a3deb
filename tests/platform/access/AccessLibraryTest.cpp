#include <gtest/gtest.h>

#include "AccessTestSupport.h"
#include "platform/access/Access.h"
#include "platform/access/Administration.h"
#include "platform/access/Login.h"
#include "server/PassThrough.h"

namespace accesslib::testing {
namespace {

using Strings = std::vector<std::string>;

class AccessLibraryTest : public AccessTest {
 protected:
  void SetUp() override {
    AccessTest::SetUp();
    if (!Ready()) return;
    AddLogin("zed", 1, "Zed");
    AddLogin("ann", 2, "Ann", "Lee");
    AddLogin("boss", kSupervisorLevel, "", "Boss");
  }
};

TEST_P(AccessLibraryTest, TheMaskIsTheLoginsOwnAndASupervisorHoldsEveryRight) {
  Grant("TAPPurchaseInvoice", "ann", 1 | 8);
  Grant("TAPPurchaseInvoice", "zed", 1);
  struct Case {
    const char* login;
    const char* key;
    core::LONG mask;
  };
  for (Case c : {Case{"ann", "TAPPurchaseInvoice", 1 | 8}, Case{"ann", "TAPPurchaseInvoice   ", 9},
                 Case{"ann", "fAPPurchaseInvoice", 0}, Case{"zed", "TAPPurchaseInvoice", 1},
                 Case{"boss", "TAPPurchaseInvoice", -1}, Case{"boss", "anything", -1},
                 Case{"", "TAPPurchaseInvoice", 0}}) {
    Nobody();
    if (*c.login != '\0') ActAs(c.login);
    EXPECT_EQ(ds_Allowed(appNumQueue_, c.key, 0), c.mask) << c.login << " " << c.key;
  }
}

TEST_P(AccessLibraryTest, ALevelChangedOrALoginDisabledCountsAtOnce) {
  Grant("TAPPurchaseInvoice", "ann", 1);
  ActAs("ann");
  EXPECT_EQ(ds_CurrentLevel(appNumQueue_), 2);
  ASSERT_TRUE(SaveUser({"ann", "Ann", "Lee", kSupervisorLevel, false}));
  EXPECT_EQ(ds_CurrentLevel(appNumQueue_), kSupervisorLevel);
  EXPECT_EQ(ds_Allowed(appNumQueue_, "TAPPurchaseInvoice", 0), -1);
  ASSERT_TRUE(SaveUser({"ann", "Ann", "Lee", kSupervisorLevel, true}));
  EXPECT_EQ(ds_CurrentLevel(appNumQueue_), 0);
  EXPECT_EQ(ds_Allowed(appNumQueue_, "TAPPurchaseInvoice", 0), 0);
}

TEST_P(AccessLibraryTest, TheUserListHoldsEveryLoginInOrderAndMarksDisabledOnesToSkip) {
  ASSERT_TRUE(SaveUser({"zed", "Zed", "", 1, true}));
  UsersQueue users;
  users.Add(UserEntry{});  // whatever the queue held goes
  ASSERT_EQ(ds_UsersEx(users), 3u);
  EXPECT_EQ(users[1].LoginName, "ann");
  EXPECT_EQ(users[1].FirstName, "Ann");
  EXPECT_EQ(users[1].LastName, "Lee");
  EXPECT_EQ(users[1].Status, 0);
  EXPECT_EQ(users[2].LoginName, "boss");
  EXPECT_EQ(users[2].Level, kSupervisorLevel);
  EXPECT_EQ(users[3].LoginName, "zed");
  EXPECT_EQ(users[3].Status, kSkippedUser);
}

TEST_P(AccessLibraryTest, TheNameIsFirstAndLastNameOrTheLogin) {
  ASSERT_TRUE(SaveUser({"nameless", "", "", 1, false}));
  for (auto [login, name] :
       {std::pair{"ann", "Ann Lee"}, std::pair{"zed", "Zed"}, std::pair{"boss", "Boss"},
        std::pair{"nameless", "nameless"}, std::pair{"", ""}}) {
    Nobody();
    if (*login != '\0') ActAs(login);
    EXPECT_EQ(ds_CurrentName(appNumQueue_), name) << login;
  }
}

TEST_P(AccessLibraryTest, ASiteMayWordTheLibrarysMessagesItself) {
  runtime::ScriptedDriver driver = Driver(R"(
message "Access Restricted" "Access denied !|You have no access to this window."
message "Security" "Ask your supervisor for this window."
message "" "NoSuchMessage"
)");
  runtime::DriverScope scope(driver);
  ds_SecwinMessage("AccessRestricted");
  ASSERT_TRUE(server::PassThrough::Execute(
      "insert into DBA.DS_Messages (MessageKey, Caption, Text) values ('AccessRestricted', "
      "'Security', 'Ask your supervisor for this window.')"));
  ds_SecwinMessage("AccessRestricted");
  ds_SecwinMessage("NoSuchMessage");
  EXPECT_EQ(driver.Finish(), Strings{});
}

TEST_P(AccessLibraryTest, UsersAreCheckedBeforeTheyAreSaved) {
  for (const UserDetails& bad :
       {UserDetails{"", "", "", 1, false}, UserDetails{std::string(129, 'x'), "", "", 1, false},
        UserDetails{"x", std::string(41, 'n'), "", 1, false}, UserDetails{"x", "", "", 4, false},
        UserDetails{"x", "", "", -1, false}}) {
    EXPECT_FALSE(SaveUser(bad)) << bad.loginID.size() << " " << bad.level;
  }
  EXPECT_FALSE(SetRights("TAPPurchaseInvoice", "nobody", 1));
  EXPECT_FALSE(SetRights("", "ann", 1));
}

TORVA_FOR_EACH_ENGINE(AccessLibraryTest);

}  // namespace
}  // namespace accesslib::testing
