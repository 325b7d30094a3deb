// SelectDispatch_ap: every dispatch code, for the supplier's default dispatch, with a
// search entry and sort choices. The window's Insert, Change and Delete buttons are not
// the picker's and do nothing.

#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "SelectDispatch_ap",
    .resource = "torva$torva070",
    .browses = {{.file = "PXDISPATCH",
                 .alias = "PXD2",
                 .columns = {{.field = "PXD2:DispatchID", .key = "PXD2:PXDispatch"},
                             {.field = "PXD2:Description"}},
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.select = "?Select", .close = "?Close"}}},
    .sortChoices = {{"ID", "PXD2:DispatchID"}, {"Description", "PXD2:Description"}},
};

const ExportRegistration kExport("SELECTDISPATCH_AP", "()", &ExportedWindow<&SELECTDISPATCH_AP>);

}  // namespace

void SELECTDISPATCH_AP() {
  classlib::RunWindow<ListWindow>(kProfile);
}

}  // namespace torva
