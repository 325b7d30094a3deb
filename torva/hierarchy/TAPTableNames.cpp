// TAPTABLENAMES: the list of the level names of the supplier trees. The table holds one
// row; Insert, Change and Delete all open that row in the names' form.

#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/hierarchy/HierarchyLists.h"
#include "torva/hierarchy/HierarchyWindows.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "TAPTableNames",
    .resource = "torva$torva030",
    .rights = HierarchyRights("TAPTableNames", std::nullopt),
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
                 .locator = HierarchyLocator(),
                 .buttons = HierarchyButtons(),
                 .form = &FAPTABLENAMES}},
};

const ExportRegistration kExport("TAPTABLENAMES", "()", &ExportedWindow<&TAPTABLENAMES>);

}  // namespace

void TAPTABLENAMES() {
  classlib::RunWindow<ListWindow>(kProfile);
}

}  // namespace torva
