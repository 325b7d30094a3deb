// APTGLType: the ledger's system journal types that are no budget types, to be chosen
// from. It has the rights list of "ARTGLType" (Access, then Insert, Change and Delete,
// which govern nothing here as the list changes no row), a resizable window, and keeps
// the user's column layout.

#include "platform/classlib/WindowResizeClass.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "APTGLType",
    .resource = "torva$torva124",
    .rights = {.key = "ARTGLType", .rights = {{1, "Insert"}, {2, "Change"}, {3, "Delete"}}},
    .browses = {{.file = "GLJOURNALTYPE",
                 .alias = "GLJ",
                 .columns = {{.field = "GLJ:JournalType", .key = "GLJ:KEY1"},
                             {.field = "GLJ:Description"},
                             {.field = "GLJ:Numbering"},
                             {.field = "GLJ:AppSetID",
                              .key = "GLJ:FK_GLJOURNALTYPE_REF_PXAPPROVALSET"}},
                 .globalFilter = "GLJ.\"System_\" = 1 and GLJ.\"Budget_\" = 0",
                 .saveFormat = 1,
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.select = "?Select", .close = "?Close"}}},
    .sortChoices = {{"Journal Type", "GLJ:JournalType"},
                    {"Description", "GLJ:Description"},
                    {"Numbering", "GLJ:Numbering"},
                    {"Approval Set ID", "GLJ:AppSetID"}},
    .resizer = ResizerProfile{.strategy = classlib::WindowResizeClass::kResize},
};

const ExportRegistration kExport("APTGLTYPE", "()", &ExportedWindow<&APTGLTYPE>);

}  // namespace

void APTGLTYPE() {
  classlib::RunWindow<ListWindow>(kProfile);
}

}  // namespace torva
