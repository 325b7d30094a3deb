// TAPTABLENAMES: the list of the level names of the supplier trees. The table holds one
// row; Insert, Change and Delete all open that row in the names' form.

#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyWindows.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "TAPTableNames",
    .resource = "torva$torva030",
    .rights = {.key = "TAPTableNames",
               .rights = {{1, "Insert", {"?INSERT"}},
                          {2, "Change", {"?CHANGE"}},
                          {3, "Delete", {"?DELETE"}}}},
    .browses = {{.file = "APTABLENAMES",
                 .alias = "APT",
                 .list = "?LIST",
                 .columns = {{.field = "APT:ID", .key = "APT:KEY1"},
                             {.field = "APT:AP_MustAllocatePmt"},
                             {.field = "APT:AP_CheckisPayment"},
                             {.field = "APT:GroupA"},
                             {.field = "APT:GroupB"},
                             {.field = "APT:A1"},
                             {.field = "APT:A2"},
                             {.field = "APT:A3"},
                             {.field = "APT:A4"},
                             {.field = "APT:A5"},
                             {.field = "APT:B1"},
                             {.field = "APT:B2"},
                             {.field = "APT:B3"},
                             {.field = "APT:B4"},
                             {.field = "APT:B5"}},
                 .locator = quarn::BrowseLocator{.entry = "?LOCATOR",
                                                 .prompt = "?SEARCHPROMPT",
                                                 .clear = "?BUTTONLOCATORCLEAR"},
                 .buttons = {.insert = "?INSERT",
                             .change = "?CHANGE",
                             .remove = "?DELETE",
                             .select = "?SELECT",
                             .close = "?EXIT"},
                 .form = &FAPTABLENAMES}},
};

const ExportRegistration kExport("TAPTABLENAMES", "()", &ExportedWindow<&TAPTABLENAMES>);

}  // namespace

void TAPTABLENAMES() {
  classlib::RunWindow<ListWindow>(kProfile);
}

}  // namespace torva
