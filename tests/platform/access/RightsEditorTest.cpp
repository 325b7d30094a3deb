#include <gtest/gtest.h>

#include "AccessTestSupport.h"
#include "RightsFixture.h"
#include "platform/access/Access.h"
#include "platform/access/Administration.h"
#include "platform/access/Login.h"
#include "platform/access/RightsEditor.h"

namespace accesslib::testing {
namespace {

using Strings = std::vector<std::string>;

class RightsEditorTest : public AccessTest {
 protected:
  void SetUp() override {
    AccessTest::SetUp();
    if (!Ready()) return;
    AddLogin("ann", 1, "Ann", "Lee");
    AddLogin("bob", 2, "Bob");
    AddLogin("boss", kSupervisorLevel, "Big", "Boss");
    ASSERT_TRUE(SaveUser({"gone", "", "", 1, true}));
  }
};

TEST_P(RightsEditorTest, EachChangeIsSavedAtOnceAndBitsOfEmptyPositionsAreKept) {
  Grant(kTypeListKey, "ann", 1 | 256);  // bit 8 is an empty position of the list
  ActAs("boss");
  runtime::ScriptedDriver driver = Driver(R"(
window "Access Rights"
  expect ?Users rows 3
  expect ?Users row 1 "ann" "Ann Lee" "1"
  expect ?Users row 3 "boss" "Big Boss" "3"
  expect ?Users selected 1
  expect ?Right0 "on"
  expect ?Right1 "off"
  set ?Right1 on
  set ?Right3 on
  choose ?Users "bob"
  expect ?Right1 "off"
  set ?Right2 on
  choose ?Users "ann"
  expect ?Right1 "on"
  expect ?Right3 "on"
  set ?Right3 off
  press ?Close
)");
  runtime::DriverScope scope(driver);
  ds_SetAccess(appNumQueue_, kTypeListKey, kTypeListRights);
  EXPECT_EQ(StoredMask(kTypeListKey, "ann"), 1 | 2 | 256);
  EXPECT_EQ(StoredMask(kTypeListKey, "bob"), 4);
  EXPECT_EQ(StoredMask(kTypeListKey, "gone"), -99) << "disabled logins are not offered";
  EXPECT_EQ(driver.Finish(), Strings{});
}

TEST_P(RightsEditorTest, ASupervisorsRowHoldsEveryRightAndCannotBeChanged) {
  ActAs("boss");
  runtime::ScriptedDriver driver = Driver(R"(
window "Access Rights"
  expect ?Note hidden
  choose ?Users "boss"
  expect ?Right0 "on"
  expect ?Right12 "on"
  expect ?Right12 disabled
  expect ?Note visible
  choose ?Users "ann"
  expect ?Right12 "off"
  expect ?Right12 enabled
  press ?Close
)");
  runtime::DriverScope scope(driver);
  ds_SetAccess(appNumQueue_, kTypeListKey, kTypeListRights);
  EXPECT_EQ(driver.Finish(), Strings{});
}

TEST_P(RightsEditorTest, OnlyASupervisorMayOpenIt) {
  ExpectRefusal(
      {"bob", "gone", ""},
      R"(message "Access Restricted" "Access denied !|Only a supervisor may change access rights.")",
      [this] { ds_SetAccess(appNumQueue_, kTypeListKey, kTypeListRights); });
}

TEST_P(RightsEditorTest, EverySaveChecksTheSupervisorLevelAgain) {
  ActAs("bob");  // as if bob had lost the level after the editor opened
  runtime::ScriptedDriver driver = Driver(R"(
window "Access Rights"
  choose ?Users "ann"
  set ?Right1 on
  message "Access Restricted" "Access denied !|Only a supervisor may change access rights."
  expect ?Right1 "off"
  press ?Close
)");
  runtime::DriverScope scope(driver);
  RightsEditor editor(appNumQueue_, kTypeListKey, kTypeListRights);
  editor.Run();
  EXPECT_EQ(StoredMask(kTypeListKey, "ann"), -99);
  EXPECT_EQ(driver.Finish(), Strings{});
}

TORVA_FOR_EACH_ENGINE(RightsEditorTest);

}  // namespace
}  // namespace accesslib::testing
