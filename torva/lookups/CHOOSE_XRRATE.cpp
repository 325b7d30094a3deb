// CHOOSE_XRRATE: how a purchase invoice or credit adjustment picks its commercial rate
// period. When the company lets the period be changed (AP_AllowChangePurchaseRateID not
// 0) the two candidate periods are offered; otherwise the data module's rate viewer opens
// on the first. The outcome is that of the window opened.

#include "platform/core/Exports.h"
#include "platform/quarn/windows/QuarnWindows.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/FilterValues.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

core::ProcedureValue Exported(std::span<const core::ProcedureValue> arguments) {
  CHOOSE_XRRATE(static_cast<core::LONG>(core::NumberArgument(arguments, 0)),
                static_cast<core::LONG>(core::NumberArgument(arguments, 1)));
  return {};
}

const ExportRegistration kExport("CHOOSE_XRRATE", "(LONG,LONG)", &Exported);

}  // namespace

void CHOOSE_XRRATE(core::LONG first, core::LONG second) {
  if (!CompanySettingNumber("AP_AllowChangePurchaseRateID", "0").IsZero()) {
    SELECTXRPERIOD_ALLOWCHGAP(first, second);
  } else {
    quarn::SELECTVIEWXRRATE(first);
  }
}

}  // namespace torva
