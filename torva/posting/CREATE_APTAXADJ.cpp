// CREATE_APTAXADJ: creates the adjustments of a run's marked invoices and reports how many
// were processed and how many were left because they have been paid.

#include <string>

#include "platform/runtime/MessageBox.h"
#include "torva/frame/ModuleExports.h"
#include "torva/posting/TaxAdjustmentCreation.h"
#include "torva/posting/TaxWindows.h"

namespace torva {
namespace {

const DialogProfile kProfile = TaxAdjustmentCreationProfile("Create_APTaxAdj", "torva$torva139");

class TaxAdjustmentRunCreation : public TaxAdjustmentCreation {
 public:
  using TaxAdjustmentCreation::TaxAdjustmentCreation;

 protected:
  std::string_view CreatingRoutine() const override { return "select DBA.APCreateTaxAdj"; }
  bool Report(long long done, long long marked) override {
    runtime::Message(std::to_string(done) + " invoices successfully processed,|" +
                         std::to_string(marked - done) + " failed because they have been paid",
                     "Information", runtime::icon::kAsterisk);
    return true;
  }
};

const ExportRegistration kExport("CREATE_APTAXADJ", "(LONG,LONG)", &ExportedCall<&CREATE_APTAXADJ>);

}  // namespace

void CREATE_APTAXADJ(core::LONG session, core::LONG marked) {
  classlib::RunWindow<TaxAdjustmentRunCreation>(kProfile, session, marked);
}

}  // namespace torva
