// The list and the form of the supplier trees' level names, played through the scripted
// driver on a fresh database of each engine: the one row inserted or changed whatever the
// list asked, the trees' names as the captions of their tabs and prompts, one cost-centre
// name per segment, the segment names of an unnamed tree forgotten on OK, and the three
// settings no window edits kept.

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/Globals.h"
#include "tests/torva/HierarchyTest.h"
#include "torva/hierarchy/HierarchyWindows.h"

namespace hierarchytest {
namespace {

constexpr const char* kUsed = "message \"WARNING\" \"Cost center value has been used...!!!\"\n";

class HierarchyNamesWindowsTest : public HierarchyTest {
 protected:
  void SetUp() override {
    HierarchyTest::SetUp();
    if (!Ready()) return;
    AddCostCentreName(1, "Department");
    AddCostCentreName(2, "Office");
    AddCostCentreName(3, "Project");
  }
  static std::string Names() {
    return Rows(
        "select ID, rtrim(GroupA), rtrim(GroupB), rtrim(A1), rtrim(A2), rtrim(B1), "
        "A1CCNo, A3CCNo, B1CCNo, AP_MustAllocatePmt, AP_CheckisPayment, "
        "rtrim(RealizedJournalType) from DBA.APTableNames");
  }
};

// On an empty table Insert adds the one row; once it is there, Insert (and Delete) open it
// for a change.
TEST_P(HierarchyNamesWindowsTest, TheListsButtonsAllEditTheOneRowAndTheTreesNamesCaptionTheForm) {
  EXPECT_EQ(Play(R"(
window "Browse Supplier Hierarchy Names Records..."
  expect ?LIST rows 0
  press ?INSERT
window "Record Will Be Added"
  expect ?TAB:2 text "Group Structure"
  expect ?TAB:3 hidden
  expect ?TAB:4 hidden
  expect ?A2CCSTR hidden
  set ?APT:GROUPA "Area"
  set ?APT:GROUPB "Zone"
  press ?OK
window "Browse Supplier Hierarchy Names Records..."
  expect ?LIST rows 1
  expect ?LIST row 1 "1" "0" "0" "Area" "Zone"
  press ?INSERT
window "Record Will Be Changed"
  expect ?TAB:3 visible
  expect ?TAB:3 text "Area"
  expect ?TAB:4 text "Zone"
  expect ?APT:A1:PROMPT text "Area 1"
  expect ?APT:B5:PROMPT text "Zone 5"
  expect ?A1CCSTR rows 3
  tab ?TAB:3
  set ?APT:A1 "Kind"
  set ?APT:A2 "Origin"
  set ?A1CCSTR "Department"
  tab ?TAB:4
  set ?APT:B1 "Town"
  set ?B1CCSTR "Department"
)" + std::string(kUsed) +
                     R"(window "Record Will Be Changed"
  expect ?B1CCSTR ""
  set ?B1CCSTR "Office"
  press ?OK
window "Browse Supplier Hierarchy Names Records..."
  expect ?LIST row 1 "1" "0" "0" "Area" "Zone" "Kind" "Origin"
  close
)",
                 &torva::TAPTABLENAMES),
            Strings{});
  EXPECT_EQ(Names(), "1|Area|Zone|Kind|Origin|Town|1|0|2|0|0|");
}

// A stored row whose hidden segments hold cost-centre names still blocks them for the
// first segment; a tree without a name loses its segment names on OK but keeps their
// links; the settings no window edits stay as they are.
TEST_P(HierarchyNamesWindowsTest, AnUnnamedTreeForgetsItsSegmentNamesAndTheSettingsStay) {
  quarn::APTableNames names;
  names.GroupA = "Area";
  names.GroupB = "Zone";
  names.A1 = "Kind";
  names.A2 = "Origin";
  names.B1 = "Town";
  names.A3CCNo = 3;
  names.B1CCNo = 2;
  names.AP_MustAllocatePmt = 1;
  names.AP_CheckisPayment = 1;
  names.RealizedJournalType = "FX";
  StoreNames(names);
  EXPECT_EQ(Play(std::string(R"(
window "Browse Supplier Hierarchy Names Records..."
  press ?DELETE
window "Record Will Be Changed"
  expect ?B1CCSTR "Office"
  tab ?TAB:3
  set ?A1CCSTR "Project"
)") + kUsed + R"(window "Record Will Be Changed"
  set ?A1CCSTR "Department"
  tab ?TAB:2
  set ?APT:GROUPB ""
  press ?OK
window "Browse Supplier Hierarchy Names Records..."
  expect ?LIST rows 1
  close
)",
                 &torva::TAPTABLENAMES),
            Strings{});
  EXPECT_EQ(Names(), "1|Area||Kind|Origin||1|3|2|1|1|FX");
}

TEST_P(HierarchyNamesWindowsTest, TheFormAsksBeforeCancellingAChangeAndHasItsOwnAccessRight) {
  quarn::APTableNames names;
  names.GroupA = "Area";
  StoreNames(names);
  EXPECT_EQ(Play(R"(
window "Record Will Be Changed"
  set ?APT:GROUPA "Elsewhere"
  press ?CANCEL
message "Confirm Cancel" "Are you sure you want to cancel? The changes you made will be lost." -> Yes
)",
                 &torva::FAPTABLENAMES, runtime::kViewRecord),
            Strings{});
  EXPECT_EQ(Rows("select rtrim(GroupA) from DBA.APTableNames"), "Area");

  ActAs("CLERK", 0);
  Grant("TAPTableNames", "CLERK", 1 | 4);
  EXPECT_EQ(Play(R"(
window "Browse Supplier Hierarchy Names Records..."
  expect ?INSERT disabled
  press ?CHANGE
message "Access Restricted" "Access denied !|You have no access to this window."
window "Browse Supplier Hierarchy Names Records..."
  close
)",
                 &torva::TAPTABLENAMES),
            Strings{});
}

TORVA_FOR_EACH_ENGINE(HierarchyNamesWindowsTest);

}  // namespace
}  // namespace hierarchytest
