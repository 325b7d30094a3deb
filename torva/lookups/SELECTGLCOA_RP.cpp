// SelectGLCOA_RP: the unblocked accounts of the entities the login's lists show
// (GLO:Entity1 to GLO:Entity2), in a resizable window.

#include "platform/classlib/WindowResizeClass.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

const ListProfile kProfile{
    .procedure = "SelectGLCOA_RP",
    .resource = "torva$torva136",
    .browses = {{.file = "GLCOA",
                 .alias = "GLC7",
                 .columns = {{.field = "GLC7:COAID", .use = ColumnUse::Read, .key = "GLC7:KEY1"},
                             {.field = "GLC7:Code", .key = "GLC7:Code_"},
                             {.field = "GLC7:EntityID"},
                             {.field = "GLC7:Blocked", .use = ColumnUse::Read},
                             {.field = "GLC7:LongDesc"}},
                 .buttons = {.select = "?Select", .close = "?Close"}}},
    .sortChoices = {{"Account Code", "GLC7:Code"},
                    {"Entity ID", "GLC7:EntityID"},
                    {"Description", "GLC7:LongDesc"}},
    .resizer = ResizerProfile{.strategy = classlib::WindowResizeClass::kLockPositions},
};

class LoginEntitiesAccountPicker : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = "GLC7.\"Blocked\" = 0 and GLC7.\"ENTITYID\" >= '" +
                         core::SqlEscape(quarn::GLO_Entity1().View()) +
                         "' AND GLC7.\"ENTITYID\" <= '" +
                         core::SqlEscape(quarn::GLO_Entity2().View()) + "'";
    return setUp;
  }
};

const ExportRegistration kExport("SELECTGLCOA_RP", "()", &ExportedWindow<&SELECTGLCOA_RP>);

}  // namespace

void SELECTGLCOA_RP() {
  classlib::RunWindow<LoginEntitiesAccountPicker>(kProfile);
}

}  // namespace torva
