// The exchange-rate periods with the rates of the highlighted one below them, opened on
// the given period (as if its number had been typed into the search entry); the user may
// choose another. Select leaves the period in the PXXRPeriod buffer with response 1.

#include "platform/quarn/browse/LeadingBrowse.h"
#include "platform/quarn/windows/LookupWindow.h"
#include "platform/quarn/windows/QuarnWindows.h"
#include "platform/quarn/windows/RateList.h"

namespace quarn {
namespace {

const LookupProfile kProfile{
    .procedure = "SelectViewXRRate",
    .resource = "quarn$selectviewxrrate",
    .browses = {{.label = "SQL1",
                 .file = "PXXRPERIOD",
                 .alias = "PXX3",
                 .columns = {{.field = "PXX3:XRPeriod", .key = "PXX3:KEY1"},
                             {.field = "PXX3:XRType", .key = "PXX3:FK_PXXRPERIOD_REF_PXXRTYPE"},
                             {.field = "PXX3:Date1"},
                             {.field = "PXX3:Date2"}},
                 .locator = BrowseLocator{},
                 .buttons = {.select = "?Select", .close = "?Close"}},
                RateListProfile("SQL6", true, false, std::nullopt)},
    .sortChoices = {{"XR ID", "PXX3:XRPeriod"},
                    {"XR Type", "PXX3:XRType"},
                    {"From Date", "PXX3:Date1"},
                    {"To Date", "PXX3:Date2"}},
};

class RateViewer : public LookupWindow {
 public:
  RateViewer(const LookupProfile& profile, runtime::Window& window, core::LONG period)
      : LookupWindow(profile, window), period_(period) {}

 protected:
  std::unique_ptr<QRBSQL1> MakeBrowse(size_t index) override {
    // The rates follow the highlighted period.
    if (index == 0) return std::make_unique<LeadingBrowse>(Browses(), 1, 1, "PXX4:XRPeriod");
    return LookupWindow::MakeBrowse(index);
  }

  // The list opens at the given period, as if the user had typed its number.
  void OpenedLookup() override {
    if (period_ != 0) Browses().TypeIntoLocator(std::to_string(period_));
  }

 private:
  core::LONG period_;
};

}  // namespace

void SELECTVIEWXRRATE(core::LONG period) {
  classlib::RunWindow<RateViewer>(kProfile, period);
}

}  // namespace quarn
