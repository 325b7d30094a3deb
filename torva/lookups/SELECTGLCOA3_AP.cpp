// SelectGLCOA3_ap: the unblocked system accounts (kind 3) of the entity of the AP G/L
// integration group row being edited (APG2:EntityID), for the row's account fields. The
// window shows the entity's description as the caller left it in the PXEntity buffer.

#include "platform/core/SqlText.h"
#include "platform/quarn/records/AP.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

const ListProfile kProfile{
    .procedure = "SelectGLCOA3_ap",
    .resource = "torva$torva088",
    .browses = {{.file = "GLCOA",
                 .alias = "GLC7",
                 .columns = {{.field = "GLC7:COAID", .use = ColumnUse::Read, .key = "GLC7:KEY1"},
                             {.field = "GLC7:Code", .key = "GLC7:Code_"},
                             {.field = "GLC7:Blocked", .use = ColumnUse::Read},
                             {.field = "GLC7:LongDesc"},
                             {.field = "GLC7:SystemAcc_", .use = ColumnUse::Read},
                             {.field = "PXE:EntityID", .use = ColumnUse::Read, .key = "PXE:KEY1"}},
                 .joins = {{.key = "PXE:KEY1", .alias = "PXE", .linkingFields = {"GLC7:EntityID"}}},
                 .globalFilter = "isnull(GLC7.\"Blocked\",0) = 0 and GLC7.\"SystemAcc_\" = 3",
                 .buttons = {.select = "?Select", .close = "?Close"}}},
    .sortChoices = {{"Code", "GLC7:Code"},
                    {"Entity", "GLC7:EntityID"},
                    {"Description", "GLC7:LongDesc"}},
};

class GroupEntityAccountPicker : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.whereClause =
        "GLC7.\"ENTITYID\" = '" + core::SqlEscape(quarn::APG2().EntityID.View()) + "'";
    return setUp;
  }
};

const ExportRegistration kExport("SELECTGLCOA3_AP", "()", &ExportedWindow<&SELECTGLCOA3_AP>);

}  // namespace

void SELECTGLCOA3_AP() {
  classlib::RunWindow<GroupEntityAccountPicker>(kProfile);
}

}  // namespace torva
