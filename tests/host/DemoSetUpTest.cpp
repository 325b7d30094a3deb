// The first run's set-up: a new database is told from one with logins, weak passwords
// are refused before anything is written, and another application's database is not
// opened at all.

#include <gtest/gtest.h>

#include "host/DemoSetUp.h"
#include "host/HostTexts.h"
#include "platform/records/Schema.h"
#include "tests/support/Engines.h"
#include "tests/support/ForeignSqliteFile.h"
#include "tests/support/PassThroughRows.h"

namespace {

class DemoSetUpTest : public testsupport::DatabaseTest {
 protected:
  server::Database::Initializer Initializer() const override { return &records::CreateSchema; }
};

TEST_P(DemoSetUpTest, SetsUpANewDatabaseOnlyWithPasswordsStrongEnough) {
  if (!Ready()) return;
  EXPECT_TRUE(host::IsNewDatabase().ValueOr(false));
  struct Case {
    const char* administrator;
    const char* clerk;
  } const weak[] = {{"", ""}, {"seven c", ""}, {"long enough", "short"}};
  for (const Case& c : weak) {
    server::Status refused = host::SetUpDemoCompany(c.administrator, c.clerk);
    EXPECT_EQ(refused.Message(), host::kPasswordTooShort) << c.administrator << "/" << c.clerk;
  }
  EXPECT_EQ(testsupport::PassThroughRows("select count(*) from DBA.PXEntity"), "0");
  EXPECT_TRUE(host::IsNewDatabase().ValueOr(false));

  ASSERT_TRUE(host::SetUpDemoCompany("eight ch", ""));
  EXPECT_FALSE(host::IsNewDatabase().ValueOr(true));
  EXPECT_EQ(testsupport::PassThroughRows("select count(*) from DBA.PXEntity"), "2");
}

TEST(DemoSetUp, AnotherApplicationsFileIsRefusedNamedAndLeftAsItWas) {
  testsupport::ForeignSqliteFile file;
  server::Status refused = host::OpenDatabase(file.Path());
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.Message().find("the database " + file.Path() + " holds tables of another"),
            std::string::npos)
      << refused.Message();
  server::Database::Reset();
  EXPECT_TRUE(file.Untouched());
}

TORVA_FOR_EACH_ENGINE(DemoSetUpTest);

}  // namespace
