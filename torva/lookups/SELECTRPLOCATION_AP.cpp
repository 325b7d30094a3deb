// SelectRPLocation_ap: the inventory location of a purchase-invoice line, offered
// only in warehouses of the line's site (RPT4:SiteID) and the header's entity
// (RPT:EntityID) that the login may use; blocked locations are shown and may be chosen.
// The window is resizable, keeps the user's column layout and is on the record toolbar.

#include "platform/classlib/WindowResizeClass.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/records/RP.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/FilterValues.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

const ListProfile kProfile{
    .procedure = "SelectRPLocation_ap",
    .resource = "torva$torva079",
    .browses =
        {{.file = "INLOCATION",
          .alias = "INL",
          .columns = {{.field = "INL:LocationID", .key = "INL:KEY1"},
                      {.field = "INL:WarehouseID", .key = "INL:FK_INLOCATION_REF_INWAREHOUSE"},
                      {.field = "INL:Description"},
                      {.field = "INL:LocationType"},
                      {.field = "INL:Building"},
                      {.field = "INL:Hall"},
                      {.field = "INL:Aisle"},
                      {.field = "INL:Column_ID"},
                      {.field = "INL:Row_ID"},
                      {.field = "INL:Bin_ID"},
                      {.field = "INL:CapacityM3"},
                      {.field = "INL:Blocked"},
                      {.field = "INW:ID", .use = ColumnUse::Read, .key = "INW:KEY1"}},
          .joins = {{.key = "INW:KEY1", .alias = "INW", .linkingFields = {"INL:WarehouseID"}}},
          .saveFormat = 1,
          .locator = quarn::BrowseLocator{},
          .buttons = {.select = "?Select", .close = "?Close"},
          .toolbarTarget = true}},
    .sortChoices = {{"ID", "INL:LocationID"},
                    {"Warehouse", "INL:WarehouseID"},
                    {"Description", "INL:Description"},
                    {"Location Type", "INL:LocationType"},
                    {"Building", "INL:Building"},
                    {"Hall", "INL:Hall"},
                    {"Aisle", "INL:Aisle"},
                    {"Column ID", "INL:Column_ID"},
                    {"Row ID", "INL:Row_ID"},
                    {"Bin ID", "INL:Bin_ID"},
                    {"Capacity M3", "INL:CapacityM3"}},
    .resizer = ResizerProfile{.strategy = classlib::WindowResizeClass::kResize},
};

class LocationPicker : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = "INW.\"SiteID\" = '" + core::SqlEscape(quarn::RPT4().SiteID.View()) +
                         "' and INW.\"EntityID\" = '" +
                         core::SqlEscape(quarn::RPT().EntityID.View()) + "'";
    setUp.whereClause = LoginMayUseSiteAndEntity("INW");
    return setUp;
  }
};

const ExportRegistration kExport("SELECTRPLOCATION_AP", "()",
                                 &ExportedWindow<&SELECTRPLOCATION_AP>);

}  // namespace

void SELECTRPLOCATION_AP() {
  classlib::RunWindow<LocationPicker>(kProfile);
}

}  // namespace torva
