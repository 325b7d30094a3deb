#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "platform/classlib/PopupClass.h"
#include "platform/classlib/TranslatorClass.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/ScriptedDriver.h"

namespace {

TEST(PopupClass, MimicsPressTheirButtonsAndDisabledEntriesCannotBeChosen) {
  auto script = runtime::Script::Parse(R"(
window "Copy AP Transaction type users"
  key MouseRight ?List
  popup "Pilih Supplier"
  key MouseRight ?List
  popup "&OK"
  key MouseRight ?List
  popup none
  set ?LOC:Name "PI"
  key MouseRight ?List
  popup "&OK"
)");
  ASSERT_TRUE(script.Ok()) << script.Error();
  runtime::ScriptedDriver driver(std::move(script).Value());
  runtime::DriverScope scope(driver);

  classlib::TranslatorClass translator;
  translator.AddTranslation("Select Supplier", "Pilih Supplier");
  translator.SetLanguage(classlib::TranslatorClass::Language::Indonesian);

  struct WithPopup : classlib::testing::DialogFixture {
    classlib::PopupClass popup;
    std::vector<std::string> chosen;
    int TakeFieldEvent() override {
      runtime::Window& w = GetWindow();
      if (w.Event() == runtime::event::kAlertKey && w.Keycode() == runtime::key::kMouseRight) {
        // OK may only be chosen once a name is typed.
        popup.SetItemEnable("OK", !entry.name.IsBlank());
        chosen.push_back(popup.Ask());
      }
      return DialogFixture::TakeFieldEvent();
    }
  } dialog;
  dialog.popup.Init();
  dialog.popup.SetTranslator(&translator);
  dialog.popup.AddItem("Select Supplier");
  dialog.popup.AddSeparator();
  dialog.popup.AddItemMimic("", dialog.window, dialog.window.Equate("?OK"));
  dialog.window["?List"].Alert(runtime::key::kMouseRight);
  dialog.Run();
  EXPECT_EQ(dialog.chosen, (std::vector<std::string>{"SelectSupplier", "", "", "OK"}));
  EXPECT_EQ(dialog.saved, std::vector<std::string>{"PI"});  // the OK entry pressed OK
  EXPECT_EQ(driver.Finish(),
            std::vector<std::string>{"line 6: the popup entry \"&OK\" cannot be chosen"});
}

}  // namespace
