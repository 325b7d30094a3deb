// SelectServiceItem_ap: the service and cost items (item type 3) that are not blocked, for
// a purchase-invoice line; when the company limits item lookups to the login
// (QEV_Item_UserLimited 1), only items whose G/L group is set up for one of the login's
// entities. The list opens searched for the line's item (RPT4:ItemID), and with the focus
// on the search entry when it chooses. The window's Insert, Change and Delete buttons are
// not the picker's and do nothing.

#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/FilterValues.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "SelectServiceItem_ap",
    .resource = "torva$torva074",
    .browses =
        {{.file = "INITEM",
          .alias = "INI26",
          .columns = {{.field = "INI26:ItemID", .key = "INI26:KEY1"},
                      {.field = "INI26:Description", .key = "INI26:KEY2"},
                      {.field = "ING:ID", .use = quarn::ColumnUse::Read, .key = "ING:KEY1"}},
          .joins = {{.key = "ING:KEY1", .alias = "ING", .linkingFields = {"INI26:GL_GroupID"}}},
          .locator = quarn::BrowseLocator{},
          .buttons = {.select = "?Select", .close = "?Close"}}},
    .sortChoices = {{"Item ID", "INI26:ItemID"}, {"Description", "INI26:Description"}},
};

class ServiceItemPicker : public ListWindow {
 public:
  using ListWindow::ListWindow;

  int TakeWindowEvent() override {
    int result = ListWindow::TakeWindowEvent();
    if (Window().Event() == runtime::event::kOpenWindow && request == runtime::kSelectRecord) {
      Window().Select(Control("?LOC:Locator"));
    }
    return result;
  }

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = UsableServiceItem("INI26", "ING");
    return setUp;
  }

  // The list is searched for the line's item as if the user had typed it.
  int OpenedList() override {
    if (!quarn::RPT4().ItemID.IsBlank()) Browses()->TypeIntoLocator(quarn::RPT4().ItemID.Str());
    return ListWindow::OpenedList();
  }
};

const ExportRegistration kExport("SELECTSERVICEITEM_AP", "()",
                                 &ExportedWindow<&SELECTSERVICEITEM_AP>);

}  // namespace

void SELECTSERVICEITEM_AP() {
  classlib::RunWindow<ServiceItemPicker>(kProfile);
}

}  // namespace torva
