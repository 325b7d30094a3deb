// SELECTGLCOA_AP_CURENT: the lookup of an entity's accounts that may serve as AP contra
// accounts: open, ordinary accounts whose code an AP contra-account list names.

#include <string>

#include "platform/core/SqlText.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/posting/TaxWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

// These conditions hold for each entity, so they stay in the profile, while the entity itself is
// added in SetUpOf. Under SQL comparison rules a null in Blocked or SystemAcc_ fails its test and
// leaves the account out. The list's module_ is tested by position, not by equality, and EXISTS
// keeps an account to one row even when several list rows name its code.
const ListProfile kProfile{
    .procedure = "SelectGLCOA_AP_CurEnt",
    .resource = "torva$torva161",
    .browses = {{.file = "GLCOA",
                 .alias = "GLC7",
                 .columns = {{.field = "GLC7:Code", .key = "GLC7:Code_"},
                             {.field = "GLC7:COAID", .key = "GLC7:KEY1"},
                             {.field = "GLC7:AccType"},
                             {.field = "GLC7:LongDesc"},
                             {.field = "GLC7:EntityID", .use = ColumnUse::Read},
                             {.field = "GLC7:Blocked", .use = ColumnUse::Read},
                             {.field = "GLC7:SystemAcc_", .use = ColumnUse::Read}},
                 .globalFilter = "GLC7.\"Blocked\" <> 1 and GLC7.\"SystemAcc_\" = 0 and "
                                 "exists(select 1 from DBA.INRP_ContraAccList Where Code = "
                                 "GLC7.\"Code\" and locate(module_,'AP') > 0 )",
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.select = "?Select", .close = "?Exit"}}},
    .sortChoices = {{"Account Code", "GLC7:Code"},
                    {"Account ID", "GLC7:COAID"},
                    {"Type", "GLC7:AccType"},
                    {"Description", "GLC7:LongDesc"}},
};

class ContraAccountLookup : public ListWindow {
 public:
  // Takes the entity by value and moves it, so the window owns its text.
  ContraAccountLookup(const ListProfile& profile, runtime::Window& window, std::string entity)
      : ListWindow(profile, window), entity_(std::move(entity)) {}

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    // Only whereClause is replaced; the globalFilter from the profile has to stay in force beside
    // it, or blocked and system accounts would be listed. The entity is escaped here, so the
    // caller passes it raw.
    setUp.whereClause = "GLC7.\"ENTITYID\" ='" + core::SqlEscape(entity_) + "'";
    return setUp;
  }

 private:
  std::string entity_;
};

// The single STRING of the signature is the entity, passed on as text.
const ExportRegistration kExport("SELECTGLCOA_AP_CURENT", "(STRING)",
                                 &ExportedTextWindow<&SELECTGLCOA_AP_CURENT>);

}  // namespace

// The view is turned into a string of its own before the window starts, so the lookup does not
// lean on the caller's buffer.
void SELECTGLCOA_AP_CURENT(std::string_view entity) {
  classlib::RunWindow<ContraAccountLookup>(kProfile, std::string(entity));
}

}  // namespace torva
