// SelectRPXRPeriodCom_ap: the commercial rate periods whose range holds the login's
// working date (GLO:DATE), without rates, with a search entry and sort choices. Without
// a working date no period is listed.

#include "platform/quarn/Globals.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/FilterValues.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/lookups/RatePeriodPicker.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "SelectRPXRPeriodCom_ap",
    .resource = "torva$torva076",
    .browses = {{.file = "PXXRPERIOD",
                 .alias = "PXX3",
                 .columns = {{.field = "PXX3:XRPeriod", .key = "PXX3:KEY1"},
                             {.field = "PXX3:Date1"},
                             {.field = "PXX3:Date2"},
                             {.field = "PXX3:XRType", .key = "PXX3:FK_PXXRPERIOD_REF_PXXRTYPE"}},
                 .filterScope = {1, 0, 1},
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.select = "?Select", .close = "?Close"}}},
    .sortChoices = {{"XR Period", "PXX3:XRPeriod"},
                    {"Start Date", "PXX3:Date1"},
                    {"End Date", "PXX3:Date2"},
                    {"XR Type", "PXX3:XRType"}},
};

class WorkingDatePicker : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    std::string d = FilterDate(quarn::GLO_Date());
    if (d.empty()) {
      setUp.globalFilter = kNoPeriods;
    } else {
      setUp.whereClause = "PXX3.\"DATE1\" <= '" + d + "' AND PXX3.\"DATE2\" >= '" + d + "'";
    }
    return setUp;
  }
};

const ExportRegistration kExport("SELECTRPXRPERIODCOM_AP", "()",
                                 &ExportedWindow<&SELECTRPXRPERIODCOM_AP>);

}  // namespace

void SELECTRPXRPERIODCOM_AP() {
  classlib::RunWindow<WorkingDatePicker>(kProfile);
}

}  // namespace torva
