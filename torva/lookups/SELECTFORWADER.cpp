// SelectForwader: every forwarder, for the supplier's default forwarder. The window's
// Insert, Change and Delete buttons are not the picker's and do nothing.

#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "SelectForwader",
    .resource = "torva$torva050",
    .browses = {{.file = "PXFORWARDER",
                 .alias = "PXF",
                 .columns = {{.field = "PXF:ForwarderID", .key = "PXF:KEY1"},
                             {.field = "PXF:Description"},
                             {.field = "PXF:Address"}},
                 .buttons = {.select = "?Select", .close = "?Close"}}},
};

const ExportRegistration kExport("SELECTFORWADER", "()", &ExportedWindow<&SELECTFORWADER>);

}  // namespace

void SELECTFORWADER() {
  classlib::RunWindow<ListWindow>(kProfile);
}

}  // namespace torva
