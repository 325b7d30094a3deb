// SelectWarehouse: the warehouses whose site and entity the login may use, for the
// supplier's default warehouse. The window's Insert, Change and Delete buttons are not
// the picker's and do nothing.

#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/FilterValues.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "SelectWarehouse",
    .resource = "torva$torva051",
    .browses = {{.file = "INWAREHOUSE",
                 .alias = "INW",
                 .columns = {{.field = "INW:ID", .key = "INW:KEY1"},
                             {.field = "INW:Description"},
                             {.field = "INW:Address"},
                             {.field = "INW:City"}},
                 .buttons = {.select = "?Select", .close = "?Close"}}},
};

class WarehousePicker : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.whereClause = LoginMayUseSiteAndEntity("INW");
    return setUp;
  }
};

const ExportRegistration kExport("SELECTWAREHOUSE", "()", &ExportedWindow<&SELECTWAREHOUSE>);

}  // namespace

void SELECTWAREHOUSE() {
  classlib::RunWindow<WarehousePicker>(kProfile);
}

}  // namespace torva
