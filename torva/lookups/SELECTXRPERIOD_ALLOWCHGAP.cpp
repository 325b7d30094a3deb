// SelectXRPeriod_AllowChgAP: the window of SelectXPeriod_ap over the two periods given,
// whatever their dates and rate types; a second period of 0 counts as the first.

#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/lookups/RatePeriodPicker.h"

namespace torva {
namespace {

const ListProfile kProfile =
    CommercialPeriodPickerProfile("SelectXRPeriod_AllowChgAP", "torva$torva190");

const ExportRegistration kExport("SELECTXRPERIOD_ALLOWCHGAP", "(LONG,LONG)",
                                 &ExportedCall<&SELECTXRPERIOD_ALLOWCHGAP>);

}  // namespace

void SELECTXRPERIOD_ALLOWCHGAP(core::LONG first, core::LONG second) {
  if (second == 0) second = first;
  classlib::RunWindow<RatePeriodPicker>(kProfile, [=](quarn::BrowseSetUp& periods) {
    periods.globalFilter =
        "PXX3.\"XRPeriod\" in (" + std::to_string(first) + ", " + std::to_string(second) + ")";
  });
}

}  // namespace torva
