// The user's AP defaults on one tab: the default transaction type among the AP types
// that are not the system's, the price picture, the range of supplier groups and four
// switches. The controls work on the globals themselves, so a value chosen is in force
// at once; OK also keeps the values among the user's preferences, Cancel keeps them only
// until the defaults are next loaded.

#include <string>

#include "platform/classlib/RelationManager.h"
#include "platform/core/CString.h"
#include "platform/quarn/Globals.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/settings/APDefaults.h"
#include "torva/settings/DefaultTypeDrop.h"
#include "torva/settings/SettingsWindows.h"
#include "torva/settings/SupplierGroups.h"

namespace torva {
namespace {

using classlib::level::kBenign;

const std::string kRightsList = "Access" + std::string(31, '|');

class DefaultsDialog : public DialogWindow {
 public:
  explicit DefaultsDialog(runtime::Window& window) : DialogWindow("APSetDefault", window) {}

  int Init() override {
    runtime::Window& w = Window();
    UseRights("SetDefault", kRightsList);
    if (int result = OpenDialog({&types_}, {w.Equate("?TypeList"), w.Equate("?OK"),
                                            w.Equate("?Cancel")});
        result != kBenign) {
      return result;
    }
    LoadAPDefaults();
    // The AP types a user works with; the text has two blanks before AND.
    typeDrop_.Init(w.Equate("?TypeList"), *this, types_, "RPT1:RP_ = 0  AND RPT1:System_ = 0");
    w.Display();
    SetAlerts();
    return kBenign;
  }

 protected:
  void DoWork() override { SaveAPDefaults(); }

 private:
  classlib::RelationManager& types_ = classlib::RelationManager::ForFile("RPTRTYPE");
  DefaultTypeDrop typeDrop_;
};

}  // namespace

void APSETDEFAULT() {
  core::CSTRING<41> typeDescription;
  runtime::Window window("torva$torva044", "P1$WINDOW");
  window.Bind("LOC:TypeDescription", typeDescription);
  window.Bind("Glo:APPicturePrice", quarn::GLO_APPicturePrice());
  window.Bind("Glo:FromSuppGroup", Glo_FromSuppGroup());
  window.Bind("Glo:ToSuppGroup", Glo_ToSuppGroup());
  window.Bind("Glo:APCACopyAllocation", quarn::GLO_APCACopyAllocation());
  window.Bind("Glo:APSiteIDLimited", quarn::GLO_APSiteIDLimited());
  window.Bind("Glo:APImmediateApprove", quarn::GLO_APImmediateApprove());
  window.Bind("Glo:APUseFormSet", quarn::GLO_APUseFormSet());
  DefaultsDialog manager(window);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

namespace {
const ExportRegistration kExport("APSETDEFAULT", "()", &ExportedWindow<&APSETDEFAULT>);
}  // namespace

}  // namespace torva
