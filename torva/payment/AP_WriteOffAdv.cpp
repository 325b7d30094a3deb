// AP_WriteOffAdv: the write-off of the advance rests of the current entity up to the
// current period. It refuses to open while the stored settings are incomplete or the
// period has no closing rate; the settings shown serve this run only. OK checks them as
// the settings window does, the item included, before anything is sent; then the database
// creates the write-off invoices and the window reports how many.

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PX.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/payment/AdvanceWindows.h"
#include "torva/payment/AdvanceWriteOffDialog.h"
#include "torva/posting/WriteOffDialog.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

constexpr const char* kCaption = "Warning: Write-off AP Advance Rounding";

const DialogProfile kProfile =
    AdvanceWriteOffProfile("AP_WriteOffAdv", "torva$torva180", "AP_WriteOffAdv",
                           "RPT1:Transcode=1 and RPT1:Numbering<>'1' and RPT1:System_=0");

class AdvanceWriteOffRun : public AdvanceWriteOffDialog {
 public:
  AdvanceWriteOffRun(const DialogProfile& profile, runtime::Window& window)
      : AdvanceWriteOffDialog(profile, window) {
    window.Bind("LOC:CLOSINGRATEID", closingRate_);
  }

 protected:
  int OpenedDialog() override {
    ShowSettings();
    if (!settings_.Complete()) {
      runtime::Message(
          "Cannot process write-off AP advance rounding.|Complete required write-off info first "
          "in Setup: Set Write-off: Write Off AP Advance Rounding.",
          kCaption, runtime::icon::kExclamation);
      return kNotify;
    }
    closingRate_ = CurrentClosingRate(kCaption);
    if (closingRate_ == 0) return kNotify;
    Window().Display();
    return kBenign;
  }

  // An item the stock does not know opens the lookup; a cancelled lookup keeps the text.
  int TakeTypedItem() override {
    if (settings_.item.IsBlank()) return kBenign;
    quarn::INItem& item = quarn::INI26();
    item.ItemID = core::Clip(settings_.item.View());
    if (classlib::FileManager::ForFile("INITEM").TryFetch("INI26:KEY1") == classlib::kNoError)
      return kBenign;
    if (!ChooseItem()) {
      Window().Select(Window().Equate("?CODE_"));
      return kNotify;
    }
    Window().Display();
    return kBenign;
  }

  int CheckValues() override { return CheckSettings(); }

  void DoWork() override {
    RunWriteOff(settings_.LimitsCall("RP_FixAdvanceDiscrepancy")
                    .Text(core::Clip(settings_.type.View()))
                    .LoginAsHeld()
                    .Text(core::Clip(settings_.item.View()))
                    .Str(),
                "AP Purchase Invoices", "Write-off AP Advance Rounding");
  }

 private:
  core::LONG closingRate_ = 0;
};

const ExportRegistration kExport("AP_WRITEOFFADV", "()", &ExportedWindow<&AP_WRITEOFFADV>);

}  // namespace

void AP_WRITEOFFADV() {
  classlib::RunWindow<AdvanceWriteOffRun>(kProfile);
}

}  // namespace torva
