// TAPTAXADJREPROCESS: the invoices of a reprocess session, marked for their adjustments
// to be made again.

#include "torva/frame/ModuleExports.h"
#include "torva/posting/TaxAdjustmentList.h"
#include "torva/posting/TaxWindows.h"

namespace torva {
namespace {

const ListProfile kProfile = TaxAdjustmentListProfile("TAPTaxAdjReprocess", "torva$torva141");

class TaxAdjustmentReprocessList : public TaxAdjustmentList {
 public:
  using TaxAdjustmentList::TaxAdjustmentList;

 protected:
  std::string_view CreateButton() const override { return "?RECREATEADJ"; }
  void RunCreation(core::LONG session, core::LONG marked) const override {
    CREATE_APTAXADJREPROCESS(session, marked);
  }
};

const ExportRegistration kExport("TAPTAXADJREPROCESS", "(LONG)",
                                 &ExportedCall<&TAPTAXADJREPROCESS>);

}  // namespace

void TAPTAXADJREPROCESS(core::LONG session) {
  classlib::RunWindow<TaxAdjustmentReprocessList>(kProfile, session);
}

}  // namespace torva
