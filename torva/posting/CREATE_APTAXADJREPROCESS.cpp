// CREATE_APTAXADJREPROCESS: makes the adjustments of a reprocess session's marked invoices
// again, showing that the database is at work; while another user runs the reprocess it
// says so and stays open for another try.

#include <string>

#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/posting/TaxAdjustmentCreation.h"
#include "torva/posting/TaxWindows.h"

namespace torva {
namespace {

const DialogProfile kProfile =
    TaxAdjustmentCreationProfile("Create_APTaxAdjReprocess", "torva$torva144");

class TaxAdjustmentReprocessCreation : public TaxAdjustmentCreation {
 public:
  using TaxAdjustmentCreation::TaxAdjustmentCreation;

 protected:
  int OpenedDialog() override {
    Working(false);
    return TaxAdjustmentCreation::OpenedDialog();
  }
  std::string_view CreatingRoutine() const override {
    return "select DBA.APCreateTaxAdjReprocess";
  }
  void Working(bool shown) override {
    Window()["?MSG"].SetHidden(!shown);
    Window().Display();
  }
  bool Report(long long done, long long marked) override {
    if (done < 0) {
      runtime::Message("Process cancelled because it is being used by another user.", "Warning",
                       runtime::icon::kAsterisk);
      return false;
    }
    runtime::Message(std::to_string(done) + " invoices successfully reprocessed,|" +
                         std::to_string(marked - done) +
                         " failed because their tax adjustment have been posted or allocated.",
                     "Information", runtime::icon::kAsterisk);
    return true;
  }
};

const ExportRegistration kExport("CREATE_APTAXADJREPROCESS", "(LONG,LONG)",
                                 &ExportedCall<&CREATE_APTAXADJREPROCESS>);

}  // namespace

void CREATE_APTAXADJREPROCESS(core::LONG session, core::LONG marked) {
  classlib::RunWindow<TaxAdjustmentReprocessCreation>(kProfile, session, marked);
}

}  // namespace torva
