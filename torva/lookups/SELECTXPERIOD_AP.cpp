// SelectXPeriod_ap: the commercial rate periods of any rate type whose range holds the
// document date (RPT:TrDate), each with its rates. A document without a date is covered
// by no period.

#include "platform/quarn/records/RP.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/FilterValues.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/lookups/RatePeriodPicker.h"

namespace torva {
namespace {

const ListProfile kProfile = CommercialPeriodPickerProfile("SelectXPeriod_ap", "torva$torva188");

const ExportRegistration kExport("SELECTXPERIOD_AP", "()", &ExportedWindow<&SELECTXPERIOD_AP>);

}  // namespace

void SELECTXPERIOD_AP() {
  classlib::RunWindow<RatePeriodPicker>(kProfile, [](quarn::BrowseSetUp& periods) {
    std::string d = FilterDate(quarn::RPT().TrDate);
    periods.globalFilter =
        d.empty() ? kNoPeriods : "PXX3.Date1 <='" + d + "' and PXX3.Date2 >= '" + d + "'";
  });
}

}  // namespace torva
