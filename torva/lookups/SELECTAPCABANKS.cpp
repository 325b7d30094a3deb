// SelectAPCABAnks: every bank of the cash module's bank list, for a supplier's bank
// account that refers to it.

#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "SelectAPCABAnks",
    .resource = "torva$torva148",
    .browses = {{.file = "CABANKS",
                 .alias = "CAB",
                 .columns = {{.field = "CAB:BankID", .key = "CAB:KEY1"},
                             {.field = "CAB:Description"}},
                 .buttons = {.select = "?Select", .close = "?Close"}}},
};

const ExportRegistration kExport("SELECTAPCABANKS", "()", &ExportedWindow<&SELECTAPCABANKS>);

}  // namespace

void SELECTAPCABANKS() {
  classlib::RunWindow<ListWindow>(kProfile);
}

}  // namespace torva
