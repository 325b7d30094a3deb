// TAPGLGROUPDTL: the accounts of one AP G/L integration group, one row per entity, for
// the group its caller holds in the APGLGroup buffer; the window is titled with the
// group's name. The form inserts, changes and deletes a row.

#include "platform/core/SqlText.h"
#include "platform/quarn/records/AP.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

// Lists the account rows of the group held in the APG buffer, which the caller must fill before
// opening the window. A row stores three account references, and the profile joins the account
// table once for each, under GLC7, GLC3 and GLC, to show the account codes in their place. The
// sort choices use the same three aliases, so an alias, its linking field and its sort entry have
// to change together. GroupAccountList adds the group filter and the caption.
const ListProfile kProfile{
    .procedure = "TAPGLGroupDtl",
    .resource = "torva$torva029",
    .rights = {.key = "TAPGLGroupDtl",
               .rights = {{1, "Insert", {"?Insert"}},
                          {2, "Change", {"?Change"}},
                          {3, "Delete", {"?Delete"}}}},
    .browses =
        {{.file = "APGLGROUPDTL",
          .alias = "APG2",
          .columns = {{.field = "APG2:ID", .key = "APG2:KEY1"},
                      {.field = "APG2:EntityID"},
                      {.field = "GLC7:Code", .key = "GLC7:Code_"},
                      {.field = "GLC3:Code", .key = "GLC3:Code_"},
                      {.field = "GLC:Code", .key = "GLC:Code_"},
                      {.field = "GLC7:COAID", .use = ColumnUse::Read},
                      {.field = "GLC3:COAID", .use = ColumnUse::Read},
                      {.field = "GLC:COAID", .use = ColumnUse::Read}},
          .joins = {{.key = "GLC7:KEY1", .alias = "GLC7", .linkingFields = {"APG2:AP_Acc"}},
                    {.key = "GLC3:KEY1", .alias = "GLC3", .linkingFields = {"APG2:AP_TempAcc"}},
                    {.key = "GLC:KEY1", .alias = "GLC", .linkingFields = {"APG2:AP_DeferredPmt"}}},
          .buttons =
              {.insert = "?Insert", .change = "?Change", .remove = "?Delete", .close = "?Close"},
          .form = &FAPGLGROUPDTL2}},
    .sortChoices = {{"ID", "APG2:ID"},
                    {"Entity ID", "APG2:EntityID"},
                    {"Account Payable", "GLC7:Code"},
                    {"Temporary Account", "GLC3:Code"},
                    {"Deferred Payment", "GLC:Code"}},
};

// Both overrides read the APG buffer: its ID selects the rows and its Description titles the
// window.
class GroupAccountList : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  // The rows of the group the caller highlighted.
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    // For group G1 this gives APG2."ID" = 'G1', with the ID escaped because it is placed inside a
    // quoted text.
    setUp.globalFilter = "APG2.\"ID\" = '" + core::SqlEscape(quarn::APG().ID.View()) + "'";
    return setUp;
  }
  int OpenedList() override {
    Window().SetCaption(quarn::APG().Description.Str());
    // Lets the record toolbar move in this list, the window's single browse.
    Browse().AddToolbarTarget(Toolbar());
    return classlib::level::kBenign;
  }
};

// Makes the window known by name; the account button of the group list calls the procedure
// directly instead.
const ExportRegistration kExport("TAPGLGROUPDTL", "()", &ExportedWindow<&TAPGLGROUPDTL>);

}  // namespace

// Takes no argument: the group passes through the APG buffer.
void TAPGLGROUPDTL() {
  classlib::RunWindow<GroupAccountList>(kProfile);
}

}  // namespace torva
