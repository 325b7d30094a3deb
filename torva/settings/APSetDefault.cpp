// The user's AP defaults on one tab: the default transaction type among the AP types
// that are not the system's, the price picture, the range of supplier groups and four
// switches. The controls work on the globals themselves, so a value chosen is in force
// at once; OK also keeps the values among the user's preferences, Cancel keeps them only
// until the defaults are next loaded.

#include "platform/core/CString.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/settings/APDefaults.h"
#include "torva/settings/DefaultTypeDrop.h"
#include "torva/settings/SettingsWindows.h"

namespace torva {
namespace {

// The AP types a user works with; the text has two blanks before AND.
const DialogProfile kProfile{
    .procedure = "APSetDefault",
    .resource = "torva$torva044",
    .rights = {.key = "SetDefault"},
    .files = {"RPTRTYPE"},
    .firstField = "?TypeList",
    .dropLists = {DefaultTypeDrop("RPT1:RP_ = 0  AND RPT1:System_ = 0")},
};

class DefaultsDialog : public DialogWindow {
 public:
  DefaultsDialog(const DialogProfile& profile, runtime::Window& window)
      : DialogWindow(profile, window) {
    window.Bind("LOC:TypeDescription", typeDescription_);
  }

 protected:
  int OpenedDialog() override {
    LoadAPDefaults();
    Window().Display();
    return classlib::level::kBenign;
  }

  void DoWork() override { SaveAPDefaults(); }

 private:
  core::CSTRING<41> typeDescription_;
};

}  // namespace

void APSETDEFAULT() { classlib::RunWindow<DefaultsDialog>(kProfile); }

namespace {
const ExportRegistration kExport("APSETDEFAULT", "()", &ExportedWindow<&APSETDEFAULT>);
}  // namespace

}  // namespace torva
