// The module's list windows on the fixture list of AP types: the rights, the update form's
// round trips and the row kept after a change, the reloads (event 1023 from elsewhere, a
// restored placement of another size), the Print button and a lookup's request mapping.


#include "FocusReturn.h"
#include "FrameFixtures.h"
#include "FrameTest.h"
#include "platform/access/Administration.h"
#include "platform/classlib/INIClass.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/report/ReportOutput.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "server/PassThrough.h"
#include "tests/support/PassThroughRows.h"

namespace frametest {
namespace {

class ListWindowTest : public FrameTest {};

TEST_P(ListWindowTest, WithoutAccessTheListIsRefusedAndNothingOpens) {
  Grant(kAllRights & ~core::LONG{1});
  runtime::GlobalResponse() = runtime::kRequestCompleted;
  EXPECT_EQ(Play(&FrameTypeList,
                 R"(message "Access Restricted" "Access denied !|You have no access to this window.")"),
            runtime::kRequestCancelled);
  EXPECT_EQ(Failures(), "");
  EXPECT_TRUE(driver_->Windows().empty());
}

TEST_P(ListWindowTest, TheRightsDisableOrHideTheirButtonsAndADisabledChangeOpensNothing) {
  Grant(1 | 4);  // Access and Change
  EXPECT_EQ(Play(&FrameTypeList, R"(
window "Frame Types"
  expect ?Insert disabled
  expect ?Change enabled
  expect ?Delete disabled
  expect ?Print hidden
  doubleclick ?List 2
window "Record Will Be Changed"
  expect ?RPT1:TrType "PR"
  press ?Cancel
window "Frame Types"
  close
)"),
            runtime::kRequestCancelled);
  EXPECT_EQ(Failures(), "");

  Grant(1);
  Play(&FrameTypeList, R"(
window "Frame Types"
  expect ?Change disabled
  doubleclick ?List 2
  key Insert ?List
  close
)");
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(driver_->Windows().size(), 1u);
}

TEST_P(ListWindowTest, AfterAChangeTheSameRowNumberStaysSelectedEvenWhenTheRowMoved) {
  Play(&FrameTypeList, R"(
window "Frame Types"
  set ?SortList "Description"
  press ?SortButton
  expect ?List row 1 "PY" "Payment"
  press ?Change
window "Record Will Be Changed"
  set ?RPT1:Description "Settlement"
  press ?OK
window "Frame Types"
  expect ?List selected 1
  expect ?List row 1 "PI" "Purchase invoice"
  expect ?List row 3 "PY" "Settlement"
  choose ?List 2
  press ?Change
window "Record Will Be Changed"
  set ?RPT1:Description "Not kept"
  press ?Cancel
window "Frame Types"
  expect ?List selected 2
  expect ?List row 2 "PR" "Purchase return"
  close
)");
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(testsupport::PassThroughRows("select rtrim(Description) from DBA.RPTRType where TrType = 'PR'"),
            "Purchase return");
}

TEST_P(ListWindowTest, ATypeInsertedThroughTheFormIsPrimedAndListed) {
  Play(&FrameTypeList, R"(
window "Frame Types"
  press ?Insert
window "Record Will Be Added"
  set ?RPT1:TrType "PA"
  set ?RPT1:Description "Advance"
  press ?OK
window "Frame Types"
  expect ?List rows 4
  expect ?List row 1 "PA" "Advance"
  close
)");
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(testsupport::PassThroughRows("select rtrim(TaxCalc) from DBA.RPTRType where TrType = 'PA'"), "N");
}

// Another user adds a type and takes the Change right away, then the list is told to
// reload: the new row shows at once, the withdrawn right only once the list regains the
// focus (here when a form it opened closes).
TEST_P(ListWindowTest, ARefreshFromElsewhereReloadsAndRightsChangedElsewhereApplyOnFocus) {
  std::string script = R"(
window "Frame Types"
  expect ?List rows 3
  wait
  expect ?List rows 4
  expect ?List row 4 "PZ" "Posted elsewhere"
  expect ?Change enabled
  press ?Insert
window "Record Will Be Added"
  press ?Cancel
window "Frame Types"
  expect ?Change disabled
  close
)";
  EXPECT_EQ(torvatest::PlayWhileElsewhere(
                script, &FrameTypeList, "Frame Types", runtime::event::kBrowseRefresh,
                [this] {
                  Sql("insert into DBA.RPTRType (TrType, Description, EntityID, RP_) values "
                      "('PZ', 'Posted elsewhere', 'SMJ', 0)");
                  Grant(kAllRights & ~core::LONG{4});
                }),
            std::vector<std::string>{});
}

TEST_P(ListWindowTest, ARestoredPlacementOfAnotherSizeReloadsTheListOnce) {
  const char* script = R"(
window "Frame Types"
  expect ?List rows 3
  close
)";
  size_t before = ListLoads();
  Play(&FrameTypeList, script);
  size_t plain = ListLoads() - before;
  EXPECT_EQ(Failures(), "");

  // The window closed with its size kept; another size restored next time reloads once.
  classlib::INIClass ini;
  ini.Init("torva.INI", 0, 0);
  ini.Update("FrameTypeList", "Width", "900");
  ini.Update("FrameTypeList", "Height", "700");
  before = ListLoads();
  Play(&FrameTypeList, script);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(ListLoads() - before, plain + 1);
}

TEST_P(ListWindowTest, PrintPreviewsTheReportTheDatabaseNamesForTheIdentifier) {
  const std::string query = "Select DBA.PX_CallReportID('9990001                         ')";
  // No report is registered for the identifier: nothing is printed and nothing said.
  Play(&FrameTypeList, "window \"Frame Types\"\n  press ?Print\n  close\n");
  EXPECT_EQ(Failures(), "");
  EXPECT_TRUE(Sent(query));
  EXPECT_FALSE(report::ReportOutput::Shared().LastRecord());

  Sql("insert into DBA.PX_PrintButtonReportFile (ReportID, ReportFile, Label, Permission) "
      "values ('9990001', 'AP_TRType.rpt', 'Print', 0)");
  Play(&FrameTypeList, "window \"Frame Types\"\n  press ?Print\n  close\n");
  EXPECT_EQ(Failures(), "");
  auto printed = report::ReportOutput::Shared().LastRecord();
  ASSERT_TRUE(printed);
  EXPECT_EQ(printed->title, "Frame Types");
  EXPECT_EQ(printed->kind, report::OutputKind::Preview);
}

// Run for a choice, the list changes with Enter and chooses with a double-click.
TEST_P(ListWindowTest, WithTheSelectRequestEnterChangesAndADoubleClickChooses) {
  EXPECT_EQ(Play(&FrameTypeList, R"(
window "Frame Types"
  choose ?List 2
  key Enter ?List
window "Record Will Be Changed"
  press ?Cancel
window "Frame Types"
  doubleclick ?List 3
)",
                 runtime::kSelectRecord),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::RPT1().TrType, "PY");
}

// A profile's resizer makes its window resizable, and a list that is a toolbar target
// moves and chooses by the record toolbar; a window without them has neither.
TEST_P(ListWindowTest, AProfilesResizerAndToolbarTargetReachTheWindow) {
  EXPECT_EQ(Play(&FrameEntityLookup, R"(
window "Select Entity"
  resize 640 480
  toolbar Down
  expect ?List selected 2
  toolbar Select
)",
                 runtime::kSelectRecord),
            runtime::kRequestCompleted);
  EXPECT_EQ(Failures(), "");
  EXPECT_EQ(quarn::PXE().EntityID, "SMJ");

  // The type list has neither: the driver refuses both actions.
  for (const char* action : {"resize 640 480", "toolbar Down"}) {
    Play(&FrameTypeList, std::string("window \"Frame Types\"\n  ") + action + "\n  close\n");
    EXPECT_NE(Failures().find("refused the action"), std::string::npos) << action;
  }
}

TORVA_FOR_EACH_ENGINE(ListWindowTest);

}  // namespace
}  // namespace frametest
