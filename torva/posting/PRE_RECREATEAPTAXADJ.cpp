// PRE_RECREATEAPTAXADJ: the criteria of the tax adjustment reprocess, open to every login:
// tax-invoice dates from within the current period to a To date that may lie after it
// (30 days after the period by default), and any supplier free of the AP block.

#include <string>

#include "torva/frame/ModuleExports.h"
#include "torva/posting/TaxAdjustmentCriteria.h"
#include "torva/posting/TaxWindows.h"

namespace torva {
namespace {

const DialogProfile kProfile =
    TaxAdjustmentCriteriaProfile("Pre_ReCreateAPTaxAdj", "torva$torva140", "");

class TaxAdjustmentReprocessCriteria : public TaxAdjustmentCriteria {
 public:
  using TaxAdjustmentCriteria::TaxAdjustmentCriteria;

 protected:
  std::string DefaultSupplierQuery(std::string_view bound) const override {
    return "select " + std::string(bound) + "(SuppID) from DBA.APSupplier where BlockAP_ = 0";
  }
  core::Date DefaultToDate(core::Date periodEnd) const override { return periodEnd + 30; }
  bool ToDateWithinPeriod() const override { return false; }
  std::string_view FillingRoutine() const override {
    return "NoResultCall DBA.APTaxAdjustReprocess";
  }
  void RunList(core::LONG session) const override { TAPTAXADJREPROCESS(session); }
};

const ExportRegistration kExport("PRE_RECREATEAPTAXADJ", "()",
                                 &ExportedWindow<&PRE_RECREATEAPTAXADJ>);

}  // namespace

void PRE_RECREATEAPTAXADJ() {
  classlib::RunWindow<TaxAdjustmentReprocessCriteria>(kProfile);
}

}  // namespace torva
