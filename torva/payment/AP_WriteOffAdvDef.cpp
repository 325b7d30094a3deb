// AP_WriteOffAdvDef: the settings of the advance rounding write-off. A typed item that is
// not an item of a write-off G/L group is emptied with its description; OK stores the
// six settings together once one limit is ticked, a ticked limit is not 0, a type and a
// write-off item are given. A failed store keeps none of them and the window open.

#include <string>

#include "platform/quarn/SqlFailure.h"
#include "platform/quarn/records/IN.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/payment/AdvanceWindows.h"
#include "torva/payment/AdvanceWriteOffDialog.h"

namespace torva {
namespace {

using classlib::level::kBenign;

const DialogProfile kProfile = AdvanceWriteOffProfile(
    "AP_WriteOffAdvDef", "torva$torva181", "SetWriteOffAP_AdvRounding",
    "RPT1:Transcode=1 and RPT1:Numbering<>'1' and RPT1:System_=0 and (Loc:ClearEntity=1 or "
    "(Loc:ClearEntity=0 and RPT1:EntityID=Loc:EntityID))");

class AdvanceWriteOffSettingsForm : public AdvanceWriteOffDialog {
 public:
  using AdvanceWriteOffDialog::AdvanceWriteOffDialog;

 protected:
  int OpenedDialog() override {
    ShowSettings();
    return kBenign;
  }

  int TakeTypedItem() override {
    if (IsWriteOffItem(settings_.item.View())) {
      itemDescription_.AssignCut(quarn::INI26().Description.View());
    } else {
      settings_.item = "";
      itemDescription_ = "";
    }
    Window().Display();
    return kBenign;
  }

  int CheckValues() override { return CheckSettings(); }

  void DoWork() override {
    std::string failure = settings_.Store(entity_.View(), clearEntity_ == 1);
    if (failure.empty()) return;
    quarn::SqlFailure::FileError().Show(failure);
    StayOpen();
  }
};

const ExportRegistration kExport("AP_WRITEOFFADVDEF", "()", &ExportedWindow<&AP_WRITEOFFADVDEF>);

}  // namespace

void AP_WRITEOFFADVDEF() {
  classlib::RunWindow<AdvanceWriteOffSettingsForm>(kProfile);
}

}  // namespace torva
