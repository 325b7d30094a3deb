// PRE_CREATEAPTAXADJ: the criteria of the tax adjustment run, for the login with Access,
// over the suppliers of its supplier-group range; it lists the invoices whose tax rate
// period gives another home tax and that have no adjustment yet.

#include <string>

#include "platform/core/SqlText.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/posting/TaxAdjustmentCriteria.h"
#include "torva/posting/TaxWindows.h"
#include "torva/settings/SupplierGroups.h"

namespace torva {
namespace {

const DialogProfile kProfile =
    TaxAdjustmentCriteriaProfile("Pre_CreateAPTaxAdj", "torva$torva137", "Pre_CreateAPTaxAdj");

class TaxAdjustmentRunCriteria : public TaxAdjustmentCriteria {
 public:
  using TaxAdjustmentCriteria::TaxAdjustmentCriteria;

 protected:
  void LoadSupplierRange() override { LoadSupplierGroups(); }
  bool UsesSupplierRange() const override { return true; }
  std::string DefaultSupplierQuery(std::string_view bound) const override {
    return "select " + std::string(bound) +
           "(SuppID) from DBA.APSupplier where BlockAP_=0 and GroupA_ID >= '" +
           std::to_string(Glo_FromSuppGroup()) + "' and GroupA_ID <= '" +
           std::to_string(Glo_ToSuppGroup()) + "'";
  }
  std::string_view FillingRoutine() const override { return "NoResultCall DBA.APTaxAdjust"; }
  void RunList(core::LONG session) const override { TAPTAXADJ(session); }
};

const ExportRegistration kExport("PRE_CREATEAPTAXADJ", "()", &ExportedWindow<&PRE_CREATEAPTAXADJ>);

}  // namespace

void PRE_CREATEAPTAXADJ() {
  classlib::RunWindow<TaxAdjustmentRunCriteria>(kProfile);
}

}  // namespace torva
