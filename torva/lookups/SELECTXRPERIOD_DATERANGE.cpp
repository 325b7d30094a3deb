// SelectXRPeriod_DateRange: the window of SelectXPeriod_ap over the periods lying inside
// the date range and those covering either of its days. A range without both days is
// covered by no period.

#include "torva/frame/ModuleExports.h"
#include "torva/lookups/FilterValues.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/lookups/RatePeriodPicker.h"

namespace torva {
namespace {

const ListProfile kProfile =
    CommercialPeriodPickerProfile("SelectXRPeriod_DateRange", "torva$torva193");

const ExportRegistration kExport("SELECTXRPERIOD_DATERANGE", "(DATE,DATE)",
                                 &ExportedCall<&SELECTXRPERIOD_DATERANGE>);

}  // namespace

void SELECTXRPERIOD_DATERANGE(core::DATE from, core::DATE to) {
  classlib::RunWindow<RatePeriodPicker>(kProfile, [=](quarn::BrowseSetUp& periods) {
    std::string f = FilterDate(from), t = FilterDate(to);
    if (f.empty() || t.empty()) {
      periods.globalFilter = kNoPeriods;
      return;
    }
    periods.globalFilter = "(PXX3.Date1 >='" + f + "' and PXX3.Date2<= '" + t + "') or ('" + f +
                           "' between Date1 and Date2) or ('" + t + "' between Date1 and Date2)";
  });
}

}  // namespace torva
