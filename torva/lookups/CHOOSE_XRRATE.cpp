// CHOOSE_XRRATE: how a purchase invoice or credit adjustment picks its commercial rate
// period. When the company lets the period be changed (AP_AllowChangePurchaseRateID not
// 0) the two candidate periods are offered; otherwise the data module's rate viewer opens
// on the first. The outcome is that of the window opened.

#include "platform/quarn/windows/QuarnWindows.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/FilterValues.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

const ExportRegistration kExport("CHOOSE_XRRATE", "(LONG,LONG)", &ExportedCall<&CHOOSE_XRRATE>);

}  // namespace

void CHOOSE_XRRATE(core::LONG first, core::LONG second) {
  if (!CompanySettingNumber("AP_AllowChangePurchaseRateID", "0").IsZero()) {
    SELECTXRPERIOD_ALLOWCHGAP(first, second);
  } else {
    quarn::SELECTVIEWXRRATE(first);
  }
}

}  // namespace torva
