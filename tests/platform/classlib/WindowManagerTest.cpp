#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DialogFixture.h"
#include "platform/classlib/INIClass.h"
#include "platform/classlib/WindowManager.h"
#include "platform/runtime/ScriptedDriver.h"
#include "tests/support/ScriptPlayer.h"

using classlib::testing::DialogFixture;
using runtime::ScriptedDriver;
using Strings = std::vector<std::string>;

namespace {

using testsupport::Driver;

TEST(WindowManager, ADialogRefusesWithNotifyAndEndsWithFatal) {
  ScriptedDriver driver = Driver(R"(
window "Copy AP Transaction type users"
  press ?OK
  message "Warning" "Copy from cannot be empty."
  expect ?LOC:Name ""
  set ?LOC:Name "PI"
  press ?OK
)");
  runtime::DriverScope scope(driver);
  DialogFixture dialog;
  EXPECT_EQ(dialog.Run(), runtime::kRequestCancelled);  // a dialog leaves the response alone
  EXPECT_EQ(dialog.saved, Strings{"PI"});
  EXPECT_FALSE(dialog.window.IsOpen());
  EXPECT_EQ(driver.Finish(), Strings{});
}

TEST(WindowManager, CancelAndTheCloseBoxEndWithTheCancelledResponse) {
  for (const char* step : {"press ?Cancel", "close", "key Esc"}) {
    std::string text =
        std::string("window \"Copy AP Transaction type users\"\n  set ?LOC:Name \"X\"\n  ") + step;
    ScriptedDriver driver = Driver(text.c_str());
    runtime::DriverScope scope(driver);
    DialogFixture dialog;
    dialog.response = runtime::kRequestCompleted;  // Init starts every window cancelled
    EXPECT_EQ(dialog.Run(), runtime::kRequestCancelled) << step;
    EXPECT_TRUE(dialog.saved.empty());
    EXPECT_EQ(driver.Finish(), Strings{}) << step;
  }
}

TEST(WindowManager, AFormCompletesThroughTheAcceptAllPass) {
  ScriptedDriver driver = Driver(R"(
window "Copy AP Transaction type users"
  expect ?LOC:Amount "100.00"
  press ?OK
  expect ?LOC:Name ""
  set ?LOC:Name "PI"
  set ?LOC:Amount "-5"
  message "Warning" "Amount cannot be negative."
  press ?OK
  message "Warning" "Amount cannot be negative."
  set ?LOC:Amount "5"
  press ?OK
)");
  runtime::DriverScope scope(driver);
  DialogFixture form;
  form.asForm = true;
  form.request = runtime::kInsertRecord;
  EXPECT_EQ(form.Run(), runtime::kRequestCompleted);
  EXPECT_EQ(form.saved, Strings{"PI"});  // completed once, after the pass passed every field
  EXPECT_EQ(form.primed, 1);
  EXPECT_EQ(driver.Finish(), Strings{});
}

TEST(WindowManager, BatchInsertPrimesTheNextRowAndTheHistoryKeyRestoresAField) {
  ScriptedDriver driver = Driver(R"(
window "Copy AP Transaction type users"
  set ?LOC:Name "FIRST"
  set ?LOC:Amount "7"
  press ?OK
  expect ?LOC:Amount "100.00"
  key Ctrl+' ?LOC:Name
  expect ?LOC:Name "FIRST"
  set ?LOC:Name "SECOND"
  press ?OK
  press ?Cancel
)");
  runtime::DriverScope scope(driver);
  DialogFixture form;
  form.asForm = true;
  form.request = runtime::kInsertRecord;
  form.insertAction = classlib::kInsertBatch;
  EXPECT_EQ(form.Run(), runtime::kRequestCancelled);
  EXPECT_EQ(form.saved, (Strings{"FIRST", "SECOND"}));
  EXPECT_EQ(form.primed, 3);
  EXPECT_EQ(form.history.name, "SECOND");
  EXPECT_EQ(driver.Finish(), Strings{});
}

TEST(WindowManager, AnInitThatRefusesShowsNoWindowAndKillSaysSo) {
  ScriptedDriver driver = Driver("");
  runtime::DriverScope scope(driver);
  DialogFixture dialog;
  dialog.initLevel = classlib::level::kCancel;
  EXPECT_EQ(dialog.Run(), runtime::kRequestCancelled);
  EXPECT_TRUE(driver.Windows().empty());
  EXPECT_EQ(dialog.Kill(), classlib::level::kNotify);
}

TEST(WindowManager, ThePlacementIsSavedOnKillAndRestoredOnOpen) {
  auto folder =
      std::filesystem::temp_directory_path() / ("torva-placement-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  classlib::INIClass::SetFolder(folder);
  classlib::INIClass ini;
  ini.Init("Placement.INI");
  {
    ScriptedDriver driver = Driver(R"(
window "Copy AP Transaction type users"
  resize 640 300
  close
)");
    runtime::DriverScope scope(driver);
    DialogFixture dialog;
    dialog.iniMgr = &ini;
    dialog.procedureName = "CopyUsers";
    dialog.window.SetResizable(true);
    dialog.Run();
  }
  EXPECT_EQ(ini.Fetch("CopyUsers", "Height"), "300");
  {
    ScriptedDriver driver = Driver("window \"Copy AP Transaction type users\"\n  close");
    runtime::DriverScope scope(driver);
    DialogFixture dialog;
    dialog.iniMgr = &ini;
    dialog.procedureName = "copyusers";
    dialog.Run();
    EXPECT_EQ(dialog.window.Height(), 300);
    EXPECT_EQ(dialog.window.Width(), 640);
  }
  classlib::INIClass::SetFolder({});
  std::filesystem::remove_all(folder);
}

}  // namespace
