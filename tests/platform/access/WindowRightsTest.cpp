#include <gtest/gtest.h>

#include "AccessTestSupport.h"
#include "RightsFixture.h"
#include "platform/access/Administration.h"
#include "platform/access/Login.h"
#include "platform/access/RightsList.h"
#include "platform/access/WindowRights.h"
#include "platform/runtime/Globals.h"

namespace accesslib::testing {
namespace {

using Strings = std::vector<std::string>;

class WindowRightsTest : public AccessTest {
 protected:
  void SetUp() override {
    AccessTest::SetUp();
    if (!Ready()) return;
    AddLogin("clerk", 1);
    AddLogin("boss", kSupervisorLevel);
  }
};

TEST_P(WindowRightsTest, EmptyPositionsKeepTheBitNumbersOfTheRightsAfterThem) {
  RightsList list = RightsList::Parse(kTypeListRights);
  EXPECT_EQ(list.PositionOf("CopyUsers_AP"), 10);
  EXPECT_EQ(list.PositionOf("Numbering_AP"), 11);
  EXPECT_EQ(list.PositionOf("Print_AP"), 12);
  EXPECT_EQ(RightBit(10), 1024);
  EXPECT_EQ(RightBit(12), 4096);

  struct Case {
    core::LONG mask;
    const char* copyUsers;
    const char* numbering;
    const char* print;
  };
  for (Case c : {Case{1 | 1024, "enabled", "disabled", "hidden"},
                 Case{1 | 2048 | 4096, "disabled", "enabled", "visible"}}) {
    Grant(kTypeListKey, "clerk", c.mask);
    ActAs("clerk");
    runtime::ScriptedDriver driver = Driver(std::string(R"(
window "Access Fixture"
  expect ?Insert disabled
  expect ?CopyUsers )") + c.copyUsers + R"(
  expect ?Numbering )" + c.numbering + R"(
  expect ?Print )" + c.print + R"(
  close
)");
    runtime::DriverScope scope(driver);
    RightsFixture window(appNumQueue_);
    window.Run();
    EXPECT_EQ(window.rights.Mask(), c.mask);
    EXPECT_EQ(driver.Finish(), Strings{}) << "mask " << c.mask;
  }
}

TEST_P(WindowRightsTest, WithoutTheAccessRightTheWindowRefusesToOpen) {
  struct Case {
    const char* what;
    std::string login;
    core::LONG mask;  // -99: no rights stored
  };
  for (const Case& c :
       {Case{"every right but Access", "clerk", ~core::LONG{1}},
        Case{"no rights stored", "clerk", -99}, Case{"nobody logged in", "", -99}}) {
    if (c.mask != -99) Grant(kTypeListKey, "clerk", c.mask);
    Nobody();
    if (!c.login.empty()) ActAs(c.login);
    runtime::ScriptedDriver driver = Driver(R"(
message "Access Restricted" "Access denied !|You have no access to this window."
)");
    runtime::DriverScope scope(driver);
    runtime::GlobalResponse() = runtime::kRequestCompleted;
    RightsFixture window(appNumQueue_);
    EXPECT_EQ(window.Run(), runtime::kRequestCancelled) << c.what;
    EXPECT_EQ(runtime::GlobalResponse(), runtime::kRequestCancelled) << c.what;
    EXPECT_TRUE(driver.Windows().empty()) << c.what;
    EXPECT_EQ(driver.Finish(), Strings{}) << c.what;
  }
}

TEST_P(WindowRightsTest, ARightWithdrawnOrGrantedTakesEffectAtTheNextGainOfFocus) {
  Grant(kTypeListKey, "clerk", 1 | 2);  // Access and Insert
  ActAs("clerk");
  runtime::ScriptedDriver driver = Driver(R"(
window "Access Fixture"
  expect ?Insert enabled
  expect ?Change disabled
  press ?Elsewhere
  expect ?Insert enabled
  expect ?Change disabled
  press ?Child
window "Child Window"
  press ?Close
window "Access Fixture"
  expect ?Insert disabled
  expect ?Change enabled
  press ?Change
  close
)");
  runtime::DriverScope scope(driver);
  RightsFixture window(appNumQueue_);
  // Insert and even Access are withdrawn and Change is granted: the window stays open.
  window.elsewhere = [] { ASSERT_TRUE(SetRights(kTypeListKey, "clerk", 4)); };
  window.Run();
  EXPECT_EQ(window.pressed, Strings{"?Change"});
  EXPECT_EQ(driver.Finish(), Strings{});
}

TEST_P(WindowRightsTest, AnAcceptedEventOfAControlTheRightsDisabledIsDropped) {
  for (core::LONG mask : {1, 1 | 4}) {
    Grant(kTypeListKey, "clerk", mask);
    ActAs("clerk");
    runtime::ScriptedDriver driver = Driver(R"(
window "Access Fixture"
  doubleclick ?List 1
  close
)");
    runtime::DriverScope scope(driver);
    RightsFixture window(appNumQueue_);
    window.Run();
    EXPECT_EQ(window.pressed, mask == 1 ? Strings{} : Strings{"?Change"}) << "mask " << mask;
    EXPECT_EQ(driver.Finish(), Strings{});
  }
}

TEST_P(WindowRightsTest, CtrlF8InAWindowWithoutARightsListDoesNothing) {
  ActAs("boss");
  runtime::ScriptedDriver driver = Driver(R"(
window "Access Fixture"
  key Ctrl+F8
  press ?Insert
  close
)");
  runtime::DriverScope scope(driver);
  RightsFixture window(appNumQueue_, "");
  window.Run();
  EXPECT_EQ(window.pressed, Strings{"?Insert"});
  ASSERT_EQ(driver.Windows().size(), 1u);
  EXPECT_EQ(driver.Finish(), Strings{});
}

TEST_P(WindowRightsTest, CtrlF8OpensTheRightsEditorForTheWindowsKeyAndList) {
  Grant(kTypeListKey, "clerk", 1);
  ActAs("boss");
  runtime::ScriptedDriver driver = Driver(R"(
window "Access Fixture"
  key Ctrl+F8
window "Access Rights"
  expect ?LOC:Key "TRPTRType"
  choose ?Users "clerk"
  expect ?Right0 text "Access"
  expect ?Right10 text "CopyUsers_AP"
  expect ?Right7 hidden
  expect ?Right13 hidden
  expect ?Right0 "on"
  set ?Right10 on
  press ?Close
window "Access Fixture"
  expect ?Insert enabled
  close
)");
  runtime::DriverScope scope(driver);
  RightsFixture window(appNumQueue_);
  window.Run();
  EXPECT_EQ(StoredMask(kTypeListKey, "clerk"), 1 | 1024);
  EXPECT_EQ(window.gainedFocus, 2) << "when it opened, and when the editor closed";
  EXPECT_EQ(driver.Finish(), Strings{});
}

TORVA_FOR_EACH_ENGINE(WindowRightsTest);

}  // namespace
}  // namespace accesslib::testing
