// TAPGLGROUP: the list of the AP G/L integration groups. The form inserts, changes and
// deletes a group; Account Details opens the accounts of the highlighted group per
// entity; Print lists the groups.

#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using accesslib::RightEffect;

const ListProfile kProfile{
    .procedure = "TAPGLGroup",
    .resource = "torva$torva028",
    .rights = {.key = "TAPGLGroup",
               .rights = {{1, "Insert", {"?Insert"}},
                          {2, "Change", {"?Change"}},
                          {3, "Delete", {"?Delete"}},
                          {4, "Account Details", {"?AccountDetails"}, RightEffect::Hidden},
                          {5, "Print", {"?Print"}, RightEffect::Hidden}}},
    .browses = {{.file = "APGLGROUP",
                 .alias = "APG",
                 .columns = {{.field = "APG:ID", .key = "APG:KEY1"}, {.field = "APG:Description"}},
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.insert = "?Insert",
                             .change = "?Change",
                             .remove = "?Delete",
                             .select = "?Select",
                             .close = "?Close"},
                 .form = &FPGLGROUP}},
    .sortChoices = {{"ID", "APG:ID"}, {"Description", "APG:Description"}},
    .calls = {{"?AccountDetails", &TAPGLGROUPDTL}},
    .printButtons = {{"?Print", "1010032", "Setup AP GL Grouping"}},
};

// The record toolbar moves in the list of groups.
class GroupList : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  int OpenedList() override {
    Browse().AddToolbarTarget(Toolbar());
    return classlib::level::kBenign;
  }
};

const ExportRegistration kExport("TAPGLGROUP", "()", &ExportedWindow<&TAPGLGROUP>);

}  // namespace

void TAPGLGROUP() {
  classlib::RunWindow<GroupList>(kProfile);
}

}  // namespace torva
