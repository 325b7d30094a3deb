// IN_CheckSiteEntity called as the pickers' filters and the pass-through call it, on the
// suite's schema of each engine: 1 only for a site and an entity the login has both, the
// login's padding aside.

#include <gtest/gtest.h>

#include "tests/platform/quarn/QuarnTest.h"
#include "tests/support/PassThroughRows.h"

namespace {

class LoginScopeRoutinesTest : public quarntest::QuarnTest {
 protected:
  void SetUp() override {
    QuarnTest::SetUp();
    if (!Ready()) return;
    for (const char* sql : {
             "insert into DBA.LoginSites values ('ANN', 'JKT')",
             "insert into DBA.LoginSites values ('ANN', 'SBY')",
             "insert into DBA.LoginEntities values ('ANN', 'SMJ')",
             "insert into DBA.LoginSites values ('BOB', 'SBY')",
             "insert into DBA.LoginEntities values ('BOB', 'CBN')",
             "insert into DBA.INWarehouse (ID, SiteID, EntityID) values ('W1', 'JKT', 'SMJ')",
             "insert into DBA.INWarehouse (ID, SiteID, EntityID) values ('W2', 'SBY', 'SMJ')",
             "insert into DBA.INWarehouse (ID, SiteID, EntityID) values ('W3', 'SBY', 'CBN')",
         }) {
      Sql(sql);
    }
  }
};

TEST_P(LoginScopeRoutinesTest, ALoginMayUseASiteAndEntityOnlyWhenItHasBoth) {
  struct Case {
    const char *site, *entity, *login, *answer;
  } cases[] = {
      {"JKT", "SMJ", "ANN         ", "1"},
      {"JKT", "SMJ", "ANN", "1"},
      {"SBY", "SMJ", "ANN         ", "1"},
      {"JKT", "CBN", "ANN         ", "0"},
      {"BDG", "SMJ", "ANN         ", "0"},
      {"SBY", "CBN", "BOB         ", "1"},
      {"JKT", "SMJ", "BOB         ", "0"},
      {"JKT", "SMJ", "  ANN", "0"},
      {"JKT", "SMJ", "", "0"},
  };
  for (const Case& c : cases) {
    std::string call = std::string("select DBA.IN_CheckSiteEntity('") + c.site + "','" + c.entity +
                       "','" + c.login + "')";
    EXPECT_EQ(testsupport::PassThroughRows(call), c.answer) << call;
  }
}

TEST_P(LoginScopeRoutinesTest, InsideAWhereClauseItKeepsTheRowsOfTheLogin) {
  EXPECT_EQ(
      testsupport::PassThroughRows(
          "select ID from DBA.INWarehouse INW where "
          "DBA.IN_CheckSiteEntity(INW.\"SiteID\",INW.\"EntityID\",'ANN         ')=1 order by ID"),
      "W1;W2");
  EXPECT_EQ(testsupport::PassThroughRows(
                "select ID from DBA.INWarehouse INW where "
                "DBA.IN_CheckSiteEntity(INW.\"SiteID\",INW.\"EntityID\",'BOB         ')=1"),
            "W3");
}

TORVA_FOR_EACH_ENGINE(LoginScopeRoutinesTest);

}  // namespace
