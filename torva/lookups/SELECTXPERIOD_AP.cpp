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

class DocumentDatePicker : public RatePeriodPicker {
 public:
  using RatePeriodPicker::RatePeriodPicker;

 protected:
  void ListPeriods(quarn::BrowseSetUp& periods) override {
    std::string d = FilterDate(quarn::RPT().TrDate);
    periods.globalFilter =
        d.empty() ? kNoPeriods : "PXX3.Date1 <='" + d + "' and PXX3.Date2 >= '" + d + "'";
  }
};

const ExportRegistration kExport("SELECTXPERIOD_AP", "()", &ExportedWindow<&SELECTXPERIOD_AP>);

}  // namespace

void SELECTXPERIOD_AP() {
  classlib::RunWindow<DocumentDatePicker>(kProfile);
}

}  // namespace torva
