// Logging in to the demo company on a fresh database of each engine: the password
// checked, what the login may choose, the context it sets, and the refusals that leave
// nothing open.

#include <gtest/gtest.h>

#include "host/DemoSetUp.h"
#include "host/HostTexts.h"
#include "host/UserLogin.h"
#include "platform/access/Access.h"
#include "platform/access/Administration.h"
#include "platform/access/Login.h"
#include "platform/records/Schema.h"
#include "platform/runtime/NamedGlobals.h"
#include "tests/support/Engines.h"

namespace {

constexpr const char* kAdminPassword = "demo administrator";
constexpr const char* kClerkPassword = "demo clerk password";

std::string Global(const char* name) {
  auto value = runtime::NamedGlobals::Instance().Get(name);
  return value ? std::string(core::Clip(value->AsText())) : "(none)";
}

class UserLoginTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }
  void SetUp() override {
    DatabaseTest::SetUp();
    if (!Ready()) return;
    ASSERT_TRUE(host::SetUpDemoCompany(kAdminPassword, kClerkPassword));
  }
};

TEST_P(UserLoginTest, TheAdministratorChoosesAmongBothCompaniesAndTheOpenPeriods) {
  if (!Ready()) return;
  auto login = host::UserLogin::Open("ADMIN", kAdminPassword);
  ASSERT_TRUE(login) << login.Error();
  const host::LoginChoices& choices = login->Choices();
  ASSERT_EQ(choices.sites.size(), 2u);
  EXPECT_EQ(choices.sites[1].id, "SBY");
  EXPECT_EQ(choices.sites[1].description, "Surabaya");
  ASSERT_EQ(choices.entities.size(), 2u);
  EXPECT_EQ(choices.entities[0].id, "CBN");
  EXPECT_EQ(choices.entities[1].description, "PT Sinar Maju Jaya");
  ASSERT_EQ(choices.periods.size(), 12u);
  EXPECT_EQ(choices.periods[2].description, "March 2026");
  EXPECT_EQ(choices.homeCurrency, "IDR");
  EXPECT_EQ(choices.secondCurrency, "USD");

  struct Case {
    core::Date date;
    size_t period;
  } const dates[] = {{*core::Date::FromYmd(2026, 3, 15), 2},
                     {*core::Date::FromYmd(2026, 12, 31), 11},
                     {*core::Date::FromYmd(2027, 2, 1), 11},
                     {*core::Date::FromYmd(2025, 6, 1), 0}};
  for (const Case& c : dates) EXPECT_EQ(choices.PeriodFor(c.date), c.period) << c.date.ToIso();

  host::LoginContext context = login->Context(1, 0, 2, *core::Date::FromYmd(2026, 3, 15));
  EXPECT_EQ(context.siteID, "SBY");
  EXPECT_EQ(context.entityID, "CBN");
  EXPECT_EQ(context.period, 3);
  EXPECT_EQ(context.site1 + ".." + context.site2, "JKT..SBY");
  EXPECT_EQ(context.entity1 + ".." + context.entity2, "CBN..SMJ");
  ASSERT_TRUE(context.Apply());
  EXPECT_EQ(Global("GLO:CurrentLogin"), "ADMIN");
  EXPECT_EQ(Global("GLO:CurrentSiteID"), "SBY");
  EXPECT_EQ(Global("GLO:CurrentEntityID"), "CBN");
  EXPECT_EQ(Global("GLO:CurrentPeriod"), "3");
  EXPECT_EQ(Global("GLO:SiteID2"), "SBY");
  EXPECT_EQ(Global("GLO:Entity1"), "CBN");
  EXPECT_EQ(Global("GLO:CCY1"), "IDR");
  EXPECT_EQ(Global("GLO:CCY2"), "USD");
  EXPECT_EQ(Global("GLO:Date"), std::to_string(core::Date::FromYmd(2026, 3, 15)->DayNumber()));
  EXPECT_EQ(Global("AppNumQueue"), std::to_string(login->Session()));
  EXPECT_EQ(accesslib::ds_CurrentLevel(login->Session()), 3);
  login->Close();
  EXPECT_EQ(accesslib::ds_CurrentLevel(login->Session()), 0);
}

TEST_P(UserLoginTest, TheClerkSeesItsOwnSiteAndEntityOnly) {
  if (!Ready()) return;
  auto login = host::UserLogin::Open("CLERK", kClerkPassword);
  ASSERT_TRUE(login) << login.Error();
  host::LoginContext context = login->Context(0, 0, 0, core::Date());
  EXPECT_EQ(context.siteID + "/" + context.site1 + "/" + context.site2, "JKT/JKT/JKT");
  EXPECT_EQ(context.entityID + "/" + context.entity1 + "/" + context.entity2, "SMJ/SMJ/SMJ");
}

TEST_P(UserLoginTest, AWrongPasswordOpensNoSession) {
  if (!Ready()) return;
  for (const char* password : {"demo administrator ", "", "Demo Administrator"}) {
    auto refused = host::UserLogin::Open("ADMIN", password);
    ASSERT_FALSE(refused) << password;
    EXPECT_EQ(refused.Error(), accesslib::kLoginRefused);
  }
  EXPECT_EQ(host::UserLogin::Open("NOBODY", kAdminPassword).Error(), accesslib::kLoginRefused);
}

TEST_P(UserLoginTest, ALoginWithNothingToWorkInIsRefusedAndItsSessionClosed) {
  if (!Ready()) return;
  ASSERT_TRUE(accesslib::SaveUser({"AUDITOR", "Outside", "Auditor", 1}));
  ASSERT_TRUE(accesslib::SetPassword("AUDITOR", "auditor password"));
  auto refused = host::UserLogin::Open("AUDITOR", "auditor password");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Error(), host::kNoSite);
  // The session the password opened was closed: the next one has a new number and the
  // library answers for one session only.
  auto check = accesslib::LogIn("AUDITOR", "auditor password");
  ASSERT_TRUE(check);
  EXPECT_EQ(accesslib::ds_CurrentLevel(*check - 1), 0);

  ASSERT_TRUE(accesslib::SaveUser({"LONGNAMEDUSER", "", "", 1}));
  ASSERT_TRUE(accesslib::SetPassword("LONGNAMEDUSER", "long login password"));
  EXPECT_EQ(host::UserLogin::Open("LONGNAMEDUSER", "long login password").Error(),
            host::kLoginTooLong);
}

TORVA_FOR_EACH_ENGINE(UserLoginTest);

}  // namespace
