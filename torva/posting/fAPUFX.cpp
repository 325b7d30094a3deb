// FAPUFX: runs the unrealised exchange calculation of the current period for all entities
// at the period's closing rates, once every currency has its rate and every entity its
// journal settings, and reports whether journals came out.

#include <string>

#include "platform/quarn/Globals.h"
#include "platform/quarn/records/PX.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/posting/PostingWindows.h"
#include "torva/posting/UnrealisedRun.h"

namespace torva {
namespace {

const DialogProfile kProfile{
    .procedure = "fAPUFX",
    .resource = "torva$torva069",
    .rights = {.key = "fAPUFX"},
    .files = {"DUMMYTOTALS", "GLTRHDR", "PXENTITY", "PXPERIOD", "PXXRPERIOD", "PXXRATE"},
    .firstField = "?OK",
    .countsWindow = true,
};

// Opening the window reads the period and its closing rate; OK then tests the rates and the
// entities' settings in CheckValues, and DoWork starts the run when these pass.
class UnrealisedRunDialog : public DialogWindow {
 public:
  UnrealisedRunDialog(const DialogProfile& profile, runtime::Window& window)
      : DialogWindow(profile, window) {
    window.Bind("LOC:Intro", intro_);
  }

 protected:
  int OpenedDialog() override {
    std::string p = std::to_string(quarn::GLO_CurrentPeriod());
    intro_ = "This process will calculate unrealized forex for periodID " + p +
             "with posted system generated journals.";
    if (!ReadCurrentPeriod()) {
      // With no current period the window still opens, but OK is disabled and nothing can be run.
      Window()["?OK"].SetDisabled(true);
      Window().Display();
      return classlib::level::kBenign;
    }
    // The run dates its journals with GLO:Date, so it is set to the last day of the period here,
    // before OK can be pressed.
    quarn::GLO_Date() = quarn::PXP().EndDate;
    closingRate_ = quarn::PXP().ClosingRateID;
    // A rate of 0 means the period has no closing rate, which is reported at opening rather than
    // at OK.
    if (closingRate_ == 0) {
      runtime::Message("Cannot process AP unrealized forex gain/loss calculation in period " + p +
                           "|because closing rate is not available",
                       "Warning", runtime::icon::kExclamation);
      return classlib::level::kNotify;
    }
    Window().Display();
    return classlib::level::kBenign;
  }

  int CheckValues() override {
    // The entities' settings are tested only after the rates pass, so one failing check shows its
    // message at a time.
    if (!ClosingRatesComplete(closingRate_) || !EntitySettingsComplete())
      return classlib::level::kNotify;
    return classlib::level::kBenign;
  }

  void DoWork() override {
    // A failed run stops the program inside the call, so 0 here means that there was nothing to
    // write.
    bool any = RunUnrealisedExchange() != 0;
    runtime::Message(any ? "UFX system generated journal is generated and posted."
                         : "There is no Gain/Loss Calculation.",
                     "UFX Result", runtime::icon::kAsterisk);
  }

 private:
  core::CSTRING<121> intro_;
  core::LONG closingRate_ = 0;
};

const ExportRegistration kExport("FAPUFX", "()", &ExportedWindow<&FAPUFX>);

}  // namespace

void FAPUFX() {
  classlib::RunWindow<UnrealisedRunDialog>(kProfile);
}

}  // namespace torva
