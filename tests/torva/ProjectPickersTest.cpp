// The project pickers played as the purchase-return and purchase-invoice forms call them:
// which projects show for which setting and date, the cost-centre columns, the project
// groups of the purchase invoice's types, and the filter texts and query sent.

#include <string>
#include <vector>

#include "platform/core/Date.h"
#include "platform/quarn/IniFiles.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "tests/torva/PickerTest.h"
#include "torva/lookups/PickerWindows.h"

namespace pickertest {
namespace {

using Codes = std::vector<std::string>;

std::string DayNumber(const char* iso) {
  return std::to_string(core::Date::FromIso(iso)->DayNumber());
}

class ProjectPickersTest : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    if (!Ready()) return;
    Sql("insert into DBA.GLCostCenterNames (No_, Description) values (1, 'Department')");
    Sql("insert into DBA.GLCostCenter (CC_No, CC_ID, Description, Closed) values (1, 'FIN', "
        "'Finance', 0)");
    Sql("insert into DBA.GLCostCenter (CC_No, CC_ID, Description, Closed) values (1, 'OPS', "
        "'Operations', 0)");
    for (const char* project : {
             // Budget use 1 goes by the dates; 0 and 5 do not.
             "('P-A', 'Head office fit-out', 'G1', 0, 1, 'FIN', '2026-01-01', '2026-06-30', 1)",
             "('P-B', 'Warehouse roof', 'G5', 0, 1, 'OPS', '2026-07-01', '2026-12-31', 1)",
             "('P-C', 'Standing maintenance', 'G2', 0, 0, '', null, null, 0)",
             "('P-D', 'Old framework', 'G3', 0, 1, 'FIN', '2025-01-01', '2025-12-31', 5)",
             "('P-X', 'Closed project', 'G1', 1, 1, 'FIN', '2026-01-01', '2026-12-31', 0)",
         }) {
      Sql(std::string("insert into DBA.PXProjects (ProjectID, Description, GroupID, Closed, CC_No, "
                      "CC_ID, ProjectStartDate, ProjectEndDate, Use_Budget) values ") +
          project);
    }
    Sql("insert into DBA.RPTRType (TrType, RP_, UseProject, UseOrder) values ('PJ', 0, 1, 0)");
    Sql("insert into DBA.RPTRType (TrType, RP_, UseProject, UseOrder) values ('PO', 0, 1, 1)");
  }

  void ExpectProjects(void (*picker)(std::string_view), const std::string& date,
                      const Codes& projects) {
    EXPECT_EQ(Pick([&] { picker(date); },
                   "window \"Select Project\"\n" + ExpectRows(projects) + "  press ?Close\n"),
              runtime::kRequestCancelled);
    EXPECT_EQ(Failures(), "");
  }
};

TEST_P(ProjectPickersTest, OpenProjectsShowAndTheDateLimitsThemWhenTheCompanySaysSo) {
  struct Case {
    const char* setting;
    std::string date;
    Codes projects;
  } cases[] = {
      {"absent", "", {"P-A", "P-B", "P-C", "P-D"}},
      {"absent", DayNumber("2026-03-01"), {"P-A", "P-B", "P-C", "P-D"}},
      {"0", DayNumber("2026-03-01"), {"P-A", "P-B", "P-C", "P-D"}},
      // The purchase-return form passes no date: no limit.
      {"1", "", {"P-A", "P-B", "P-C", "P-D"}},
      {"1", "   ", {"P-A", "P-B", "P-C", "P-D"}},
      {"1", DayNumber("2026-03-01"), {"P-A", "P-C", "P-D"}},
      {"1", DayNumber("2026-08-01") + "  ", {"P-B", "P-C", "P-D"}},
      {"1", DayNumber("2027-01-01"), {"P-C", "P-D"}},
      // A parameter that is no day number limits nothing, as no date does.
      {"1", "0", {"P-A", "P-B", "P-C", "P-D"}},
      {"1", "next week", {"P-A", "P-B", "P-C", "P-D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " [" + c.date + "]");
    Setting("IN_FilterProjectID", c.setting);
    ExpectProjects(&torva::SELECTPXPROJECTS_AP, c.date, c.projects);
  }
  Setting("IN_FilterProjectID", "1");
  ExpectProjects(&torva::SELECTPXPROJECTS_AP, DayNumber("2026-03-01"), {"P-A", "P-C", "P-D"});
  EXPECT_EQ(Filters().globalFilter,
            "PXP2.Closed=0 and ((PXP2.ProjectStartDate <= '2026-03-01' and "
            "PXP2.ProjectEndDate >= '2026-03-01' and PXP2.use_budget <> 0 and "
            "PXP2.use_budget <> 5) or PXP2.\"Use_Budget\"=0 or PXP2.\"Use_Budget\"=5)");
}

TEST_P(ProjectPickersTest, EachProjectShowsItsCostCentreAndSelectLeavesIt) {
  EXPECT_EQ(Pick([] { torva::SELECTPXPROJECTS_AP(""); }, R"(
window "Select Project"
  expect ?List row 1 "P-A" "Head office fit-out" "G1" "Department" "Finance"
  expect ?List row 3 "P-C" "Standing maintenance" "G2" "" ""
  set ?LOC:Locator "P-B"
  expect ?List selected 1
  expect ?List row 1 "P-B" "Warehouse roof" "G5" "Department" "Operations"
  press ?SortButton
  press ?Select
)"),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::PXP2().ProjectID, "P-B");
  EXPECT_EQ(quarn::PXP2().GroupID, "G5");
  EXPECT_EQ(quarn::GLC8().Description, "Operations");
  EXPECT_EQ(quarn::GLC5().Description, "Department");
}

// The purchase invoice's twin limits the groups for a type that uses projects without
// orders, to the login's range kept per login or in .\IN.INI.
TEST_P(ProjectPickersTest, TheInvoicePickerLimitsTheGroupsOfTypesWithProjectsWithoutOrders) {
  ASSERT_TRUE(quarn::PUTINI("Preserved", "IN:Project1", "G2", ".\\IN.INI"));
  ASSERT_TRUE(quarn::PUTINI("Preserved", "IN:Project2", "G3", ".\\IN.INI"));
  ASSERT_TRUE(quarn::SETPRESERVED("IN", "ANN", "IN:Project1", "G1", "Preserved"));
  ASSERT_TRUE(quarn::SETPRESERVED("IN", "ANN", "IN:Project2", "G1", "Preserved"));
  struct Case {
    const char* type;
    const char* userLimited;
    Codes projects;
  } cases[] = {
      {"PJ", "absent", {"P-C", "P-D"}},
      {"PJ", "1", {"P-A"}},
      {"PO", "absent", {"P-A", "P-B", "P-C", "P-D"}},
      {"XX", "1", {"P-A", "P-B", "P-C", "P-D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.userLimited);
    quarn::RPT1().TrType = c.type;
    Setting("QEV_UserLimited", c.userLimited);
    ExpectProjects(&torva::SELECTPXPROJECTS_PI, "", c.projects);
  }
  quarn::RPT1().TrType = "PJ";
  Setting("QEV_UserLimited", "absent");
  ExpectProjects(&torva::SELECTPXPROJECTS_PI, "", {"P-C", "P-D"});
  EXPECT_TRUE(
      Sent("select 1 where exists(select * from DBA.RPTrType where TrType='PJ' and "
           "UseProject = 1 and UseOrder = 0)"));
  // The twin's fixed filter keeps its trailing blank.
  EXPECT_EQ(Filters().globalFilter,
            "PXP2.Closed=0  and PXP2.\"GroupID\">='G2' AND PXP2.\"GroupID\"<='G3'");

  // Without a range kept anywhere, "0" to "zzzz" lets every group through.
  Sql("delete from DBA.PXPreserved");
  Setting("QEV_UserLimited", "1");
  ExpectProjects(&torva::SELECTPXPROJECTS_PI, "", {"P-A", "P-B", "P-C", "P-D"});
  EXPECT_EQ(Filters().globalFilter,
            "PXP2.Closed=0  and PXP2.\"GroupID\">='0' AND PXP2.\"GroupID\"<='zzzz'");
}

TORVA_FOR_EACH_ENGINE(ProjectPickersTest);

}  // namespace
}  // namespace pickertest
