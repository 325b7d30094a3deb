#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "platform/classlib/ToolbarClass.h"
#include "platform/classlib/ToolbarUpdateClass.h"
#include "platform/classlib/WindowResizeClass.h"
#include "platform/runtime/ScriptedDriver.h"
#include "platform/runtime/ToolbarButtons.h"
#include "tests/support/ScriptPlayer.h"

namespace {

using testsupport::Driver;

// The form of the classlib tests with the frame's record toolbar.
struct ToolbarForm : classlib::testing::DialogFixture {
  classlib::ToolbarClass toolbar;
  classlib::ToolbarUpdateClass updateTarget;
  classlib::WindowResizeClass resizer;
  int Init() override {
    asForm = true;
    toolbar.Init(window);
    updateTarget.Init(*this);
    AddItem(toolbar);
    int result = DialogFixture::Init();
    toolbar.AddTarget(updateTarget, 0);
    window.SetSize(400, 200);
    resizer.Init(window, classlib::WindowResizeClass::kResize, 1, 0);
    AddItem(resizer);
    return result;
  }
};

TEST(ToolbarClass, NavigationOnAFormSavesTheRowAndAsksForTheNext) {
  runtime::ScriptedDriver driver = Driver(R"(
window "Copy AP Transaction type users"
  set ?LOC:Name "PI"
  toolbar Down
)");
  runtime::DriverScope scope(driver);
  runtime::VCRRequest() = runtime::kVcrNone;
  ToolbarForm form;
  form.request = runtime::kChangeRecord;
  EXPECT_EQ(form.Run(), runtime::kRequestCompleted);
  EXPECT_EQ(form.saved, std::vector<std::string>{"PI"});
  EXPECT_EQ(runtime::VCRRequest(), runtime::kVcrForward);
  EXPECT_EQ(driver.Finish(), std::vector<std::string>{});
  runtime::VCRRequest() = runtime::kVcrNone;
}

TEST(ToolbarClass, HistoryRestoresTheFocusedFieldAndUnusedButtonsAreRefused) {
  runtime::ScriptedDriver driver = Driver(R"(
window "Copy AP Transaction type users"
  set ?LOC:Name "ONE"
  press ?OK
window "Copy AP Transaction type users"
  focus ?LOC:Name
  toolbar History
  expect ?LOC:Name "ONE"
  resize 100 100
  toolbar Select
)");
  runtime::DriverScope scope(driver);
  ToolbarForm form;
  form.request = runtime::kInsertRecord;
  form.insertAction = classlib::kInsertBatch;
  try {
    form.Run();
    ADD_FAILURE() << "the unused toolbar button was pressed";
  } catch (const runtime::ScriptAbort& e) {
    EXPECT_NE(std::string(e.what()).find("the toolbar button Select is not in use in this window"),
              std::string::npos)
        << e.what();
  }
  // The resizer keeps the window at its size when the resizer started.
  EXPECT_EQ(form.window.Width(), 400);
  EXPECT_EQ(form.window.Height(), 200);
  EXPECT_EQ(driver.Failures().size(), 1u);
}

}  // namespace
