// SelectDeliveryMtd: every delivery method, its description first, for the supplier's
// default delivery method; the record toolbar moves in the list. The window's Insert,
// Change and Delete buttons are not the picker's and do nothing.

#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "SelectDeliveryMtd",
    .resource = "torva$torva052",
    .browses = {{.file = "PXDELIVERYMTD",
                 .alias = "PXD",
                 .columns = {{.field = "PXD:Description"},
                             {.field = "PXD:DeliveryMtdID", .key = "PXD:PXDeliveryMtd"}},
                 .buttons = {.select = "?Select", .close = "?Close"},
                 .toolbarTarget = true}},
};

const ExportRegistration kExport("SELECTDELIVERYMTD", "()", &ExportedWindow<&SELECTDELIVERYMTD>);

}  // namespace

void SELECTDELIVERYMTD() {
  classlib::RunWindow<ListWindow>(kProfile);
}

}  // namespace torva
