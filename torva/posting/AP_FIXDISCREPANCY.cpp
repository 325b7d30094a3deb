// AP_FIXDISCREPANCY: the rounding write-off of the current entity up to the current
// period with its stored settings, shown and not editable. It refuses to open while the
// settings are incomplete or the period has no closing rate; OK has the database create
// the adjustments and reports how many it created.

#include <string>

#include "platform/core/Text.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/records/PX.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/posting/TaxWindows.h"
#include "torva/posting/WriteOffDialog.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

constexpr const char* kCaption = "Warning: Write-off AP Rounding";

// The drops only show the stored types' descriptions.
const DialogProfile kProfile =
    WriteOffProfile("AP_FixDiscrepancy", "torva$torva160", "AP_FixDiscrepancy",
                    "RPT1:Transcode=32 and RPT1:Numbering<>'1' and RPT1:System_=0",
                    "RPT1:Transcode=11 and RPT1:Numbering<>'1' and RPT1:System_=0");

class WriteOffRun : public WriteOffDialog {
 public:
  WriteOffRun(const DialogProfile& profile, runtime::Window& window)
      : WriteOffDialog(profile, window) {
    window.Bind("LOC:CLOSINGRATEID", closingRate_);
  }

 protected:
  int OpenedDialog() override {
    ShowSettings(quarn::GLO_CurrentEntityID().View());
    if (!settings_.Complete() || code_.IsBlank()) {
      runtime::Message(
          "Cannot process write-off AP rounding.|Complete required write-off info first in Setup: "
          "Set Write-off: Write Off AP Rounding.",
          kCaption, runtime::icon::kExclamation);
      return kNotify;
    }
    closingRate_ = CurrentClosingRate(kCaption);
    if (closingRate_ == 0) return kNotify;
    runtime::Window& w = Window();
    for (const char* control : {"?USEAMOUNT", "?LIMITAMT", "?USEPCT", "?LIMITPCT", "?DBTYPEDESC",
                                "?CRTYPEDESC", "?CODE_", "?INCUNPAIDINV_"})
      w[control].SetDisabled(true);
    w.Display();
    return kBenign;
  }

  void DoWork() override {
    RunWriteOff(settings_.LimitsCall("RP_FixDiscrepancy")
                    .Text(core::Clip(settings_.debitType.View()))
                    .Text(core::Clip(settings_.creditType.View()))
                    .Number(static_cast<long long>(settings_.contraAccount))
                    .LoginAsHeld()
                    .Number(static_cast<long long>(settings_.withUnpaid))
                    .Str(),
                "AP Adjustment", "Write-off AP Rounding");
  }

 private:
  core::LONG closingRate_ = 0;
};

const ExportRegistration kExport("AP_FIXDISCREPANCY", "()", &ExportedWindow<&AP_FIXDISCREPANCY>);

}  // namespace

void AP_FIXDISCREPANCY() {
  classlib::RunWindow<WriteOffRun>(kProfile);
}

}  // namespace torva
