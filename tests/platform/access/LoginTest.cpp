#include <gtest/gtest.h>

#include "AccessTestSupport.h"
#include "platform/access/Access.h"
#include "platform/access/Administration.h"
#include "platform/access/Login.h"
#include "platform/access/Sessions.h"

namespace accesslib::testing {
namespace {

class LoginTest : public AccessTest {
 protected:
  void SetUp() override {
    AccessTest::SetUp();
    if (!Ready()) return;
    AddLogin("ann", 1, "Ann", "Lee");
    AddLogin("bob", 1);
  }

  std::string StoredHash(const std::string& login) const {
    std::vector<server::SqlValue> where{server::SqlValue::Text(login)};
    auto rows = db_->QueryOnce("SELECT " + db_->QuoteIdentifier("PasswordHash") + " FROM " +
                                   db_->QuoteIdentifier("DS_Users") + " WHERE " +
                                   db_->QuoteIdentifier("LoginID") + " = ?",
                               where);
    EXPECT_TRUE(rows && rows->rows.size() == 1);
    return rows && rows->rows.size() == 1 ? std::string(core::Clip(rows->rows[0][0].AsText())) : "";
  }
};

TEST_P(LoginTest, TheRightPasswordLogsInAndAWrongOneDoesNot) {
  ASSERT_TRUE(SetPassword("ann", "Tiger-7 lily"));
  auto wrong = LogIn("ann", "tiger-7 lily");
  EXPECT_FALSE(wrong);
  EXPECT_EQ(wrong.Error(), kLoginRefused);

  auto right = LogIn("ann        ", "Tiger-7 lily");  // a login field pads it
  ASSERT_TRUE(right) << right.Error();
  core::LONG session = *right;
  EXPECT_NE(session, 0);
  EXPECT_EQ(SessionLogin(session), "ann");
  EXPECT_EQ(ds_CurrentName(session), "Ann Lee");
  EXPECT_EQ(ds_CurrentLevel(session), 1);

  auto again = LogIn("ann", "Tiger-7 lily");
  ASSERT_TRUE(again);
  EXPECT_NE(*again, session) << "each login is a session of its own";
  LogOut(session);
  EXPECT_EQ(ds_CurrentLevel(session), 0) << "a closed session stands for nobody";
  EXPECT_EQ(ds_CurrentLevel(*again), 1);
  LogOut(*again);
}

TEST_P(LoginTest, AChangedPasswordReplacesTheOldOne) {
  ASSERT_TRUE(SetPassword("ann", "first one"));
  ASSERT_TRUE(SetPassword("ann", "second one"));
  EXPECT_FALSE(LogIn("ann", "first one"));
  EXPECT_TRUE(LogIn("ann", "second one"));
}

TEST_P(LoginTest, OnlyASaltedHashIsStoredAndItDiffersForTwoLoginsWithOnePassword) {
  ASSERT_TRUE(SetPassword("ann", "same password"));
  ASSERT_TRUE(SetPassword("bob", "same password"));
  std::string ann = StoredHash("ann");
  std::string bob = StoredHash("bob");
  EXPECT_EQ(ann.rfind("$argon2id$", 0), 0u) << ann;
  EXPECT_EQ(ann.find("same password"), std::string::npos);
  EXPECT_NE(ann, bob);
  EXPECT_TRUE(LogIn("bob", "same password"));
}

TEST_P(LoginTest, RefusalsDoNotTellWhatWasWrong) {
  ASSERT_TRUE(SetPassword("ann", "s3cret words"));
  ASSERT_TRUE(SaveUser({"carl", "", "", 1, false}));  // no password set yet
  ASSERT_TRUE(SaveUser({"dora", "", "", 1, false}));
  ASSERT_TRUE(SetPassword("dora", "s3cret words"));
  ASSERT_TRUE(SaveUser({"dora", "", "", 1, true}));  // disabled; the password is kept
  for (const char* login : {"nobody", "carl", "dora", ""}) {
    auto refused = LogIn(login, "s3cret words");
    EXPECT_FALSE(refused) << login;
    EXPECT_EQ(refused.Error(), kLoginRefused) << login;
  }
  EXPECT_NE(StoredHash("dora"), "");
}

TEST_P(LoginTest, APasswordIsSetOnlyForAnExistingLoginAndHasAtLeastEightCharacters) {
  EXPECT_FALSE(SetPassword("nobody", "s3cret words"));
  for (const char* tooShort : {"", "seven77"}) {
    server::Status refused = SetPassword("ann", tooShort);
    EXPECT_FALSE(refused) << tooShort;
    EXPECT_EQ(refused.Message(), kPasswordTooShort) << tooShort;
  }
  EXPECT_EQ(StoredHash("ann"), "");
  EXPECT_TRUE(SetPassword("ann", "eight888"));
  EXPECT_TRUE(LogIn("ann", "eight888"));
}

TORVA_FOR_EACH_ENGINE(LoginTest);

}  // namespace
}  // namespace accesslib::testing
