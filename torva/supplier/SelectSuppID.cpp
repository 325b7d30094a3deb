// SELECTSUPPID: every supplier the login may see, blocked ones too, to choose one into the
// APSupplier buffer; the whole record of the highlighted supplier stands in the buffer, so
// that its inquiry buttons show it.

#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/supplier/SupplierLookups.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

const ListProfile kProfile{
    .procedure = "SelectSuppID",
    .resource = "torva$torva073",
    .browses =
        {{.file = "APSUPPLIER",
          .alias = "APS4",
          .columns = {{.field = "APS4:SuppID", .key = "APS4:KEY1"},
                      {.field = "APS4:SuppName"},
                      {.field = "APS4:Address"},
                      {.field = "APS4:City"},
                      {.field = "APS4:Phones"},
                      {.field = "APS4:BlockAP_", .use = ColumnUse::Read},
                      {.field = "APG:ID", .use = ColumnUse::Read, .key = "APG:KEY1"}},
          .joins = {{.key = "APG:KEY1", .alias = "APG", .linkingFields = {"APS4:GL_GroupID"}}},
          .locator = quarn::BrowseLocator{},
          .buttons = {.select = "?Select", .close = "?Close"}}},
    .sortChoices = {{"Supplier ID", "APS4:SuppID"},
                    {"Supplier Name", "APS4:SuppName"},
                    {"Address", "APS4:Address"},
                    {"City", "APS4:City"},
                    {"Phones", "APS4:Phones"}},
    .calls = SupplierInquiryCalls(&OpenSupplierAdvances),
};

class SupplierIDLookup : public ListWindow {
 public:
  using ListWindow::ListWindow;

  int TakeEvent() override {
    int result = ListWindow::TakeEvent();
    EnableSupplierInquiries(Window(), quarn::APS4());
    return result;
  }

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = SupplierEntityLimit();
    return setUp;
  }
  int OpenedList() override {
    Browse().SetFetchRecord(1);
    return classlib::level::kBenign;
  }
};

const ExportRegistration kExport("SELECTSUPPID", "()", &ExportedWindow<&SELECTSUPPID>);

}  // namespace

void SELECTSUPPID() {
  classlib::RunWindow<SupplierIDLookup>(kProfile);
}

}  // namespace torva
