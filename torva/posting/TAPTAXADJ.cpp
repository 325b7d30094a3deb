// TAPTAXADJ: the invoices of a tax adjustment run's session, marked for the creation of
// their adjustments.

#include "torva/frame/ModuleExports.h"
#include "torva/posting/TaxAdjustmentList.h"
#include "torva/posting/TaxWindows.h"

namespace torva {
namespace {

const ListProfile kProfile = TaxAdjustmentListProfile("TAPTaxAdj", "torva$torva138");

class TaxAdjustmentRunList : public TaxAdjustmentList {
 public:
  using TaxAdjustmentList::TaxAdjustmentList;

 protected:
  std::string_view CreateButton() const override { return "?CREATEADJ"; }
  void RunCreation(core::LONG session, core::LONG marked) const override {
    CREATE_APTAXADJ(session, marked);
  }
};

const ExportRegistration kExport("TAPTAXADJ", "(LONG)", &ExportedCall<&TAPTAXADJ>);

}  // namespace

void TAPTAXADJ(core::LONG session) {
  classlib::RunWindow<TaxAdjustmentRunList>(kProfile, session);
}

}  // namespace torva
