// SelectPXProjects_ap: the project picker of the purchase-return form, which passes no
// date, so that every open project is offered there.

#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/lookups/ProjectPicker.h"

namespace torva {
namespace {

const ListProfile kProfile =
    ProjectPickerProfile("SelectPXProjects_ap", "torva$torva072", "PXP2.Closed=0");

const ExportRegistration kExport("SELECTPXPROJECTS_AP", "(STRING)",
                                 &ExportedTextWindow<&SELECTPXPROJECTS_AP>);

}  // namespace

void SELECTPXPROJECTS_AP(std::string_view date) {
  classlib::RunWindow<ProjectPicker>(kProfile, date);
}

}  // namespace torva
