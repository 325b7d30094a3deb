// SelectXRPeriod_AllowChgAP: the window of SelectXPeriod_ap over the two periods given,
// whatever their dates and rate types; a second period of 0 counts as the first.

#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/lookups/RatePeriodPicker.h"

namespace torva {
namespace {

const ListProfile kProfile =
    CommercialPeriodPickerProfile("SelectXRPeriod_AllowChgAP", "torva$torva190");

class TwoPeriodPicker : public RatePeriodPicker {
 public:
  TwoPeriodPicker(const ListProfile& profile, runtime::Window& window, core::LONG first,
                  core::LONG second)
      : RatePeriodPicker(profile, window), first_(first), second_(second == 0 ? first : second) {}

 protected:
  void ListPeriods(quarn::BrowseSetUp& periods) override {
    periods.globalFilter =
        "PXX3.\"XRPeriod\" in (" + std::to_string(first_) + ", " + std::to_string(second_) + ")";
  }

 private:
  core::LONG first_, second_;
};

const ExportRegistration kExport("SELECTXRPERIOD_ALLOWCHGAP", "(LONG,LONG)",
                                 &ExportedCall<&SELECTXRPERIOD_ALLOWCHGAP>);

}  // namespace

void SELECTXRPERIOD_ALLOWCHGAP(core::LONG first, core::LONG second) {
  classlib::RunWindow<TwoPeriodPicker>(kProfile, first, second);
}

}  // namespace torva
