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

class DateRangePicker : public RatePeriodPicker {
 public:
  DateRangePicker(const ListProfile& profile, runtime::Window& window, core::Date from,
                  core::Date to)
      : RatePeriodPicker(profile, window), from_(from), to_(to) {}

 protected:
  void ListPeriods(quarn::BrowseSetUp& periods) override {
    std::string f = FilterDate(from_), t = FilterDate(to_);
    if (f.empty() || t.empty()) {
      periods.globalFilter = kNoPeriods;
      return;
    }
    periods.globalFilter = "(PXX3.Date1 >='" + f + "' and PXX3.Date2<= '" + t + "') or ('" + f +
                           "' between Date1 and Date2) or ('" + t + "' between Date1 and Date2)";
  }

 private:
  core::Date from_, to_;
};

const ExportRegistration kExport("SELECTXRPERIOD_DATERANGE", "(DATE,DATE)",
                                 &ExportedCall<&SELECTXRPERIOD_DATERANGE>);

}  // namespace

void SELECTXRPERIOD_DATERANGE(core::DATE from, core::DATE to) {
  classlib::RunWindow<DateRangePicker>(kProfile, from, to);
}

}  // namespace torva
