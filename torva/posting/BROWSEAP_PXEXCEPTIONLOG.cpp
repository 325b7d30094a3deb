// BROWSEAP_PXEXCEPTIONLOG: the exception log entries of one viewing's session, with their
// day and time, menu, submenu, status and text; Print (a right of its own) prints them.

#include <string>

#include "platform/access/WindowRights.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/posting/TaxWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

// The profile is one constant for all viewings and cannot hold a session number, so its filter is
// kNoRows; SetUpOf replaces it for each window.
const ListProfile kProfile{
    .procedure = "BrowseAP_PXEXceptionLog",
    .resource = "torva$torva098",
    .rights = {.key = "BrowseAP_PXExceptionLog", .rights = {{1, "Print", {"?Print"}}}},
    .browses = {{.file = "PXTEMPEXCEPTIONLOG",
                 .alias = "PXE2",
                 .columns = {{.field = "PXE2:EventDate_DATE"},
                             {.field = "PXE2:EventDate_TIME"},
                             {.field = "PXE2:Menu"},
                             {.field = "PXE2:Submenu"},
                             {.field = "PXE2:EventStatus"},
                             {.field = "PXE2:EventStr"},
                             {.field = "PXE2:SessionID", .use = ColumnUse::Read, .key = "PXE2:PK"},
                             {.field = "PXE2:Sys", .use = ColumnUse::Read}},
                 .globalFilter = quarn::kNoRows,
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.close = "?Exit"}}},
    .sortChoices = {{"Date", "PXE2:EventDate_DATE"},
                    {"Time", "PXE2:EventDate_TIME"},
                    {"Menu", "PXE2:Menu"},
                    {"Submenu", "PXE2:Submenu"},
                    {"Status", "PXE2:EventStatus"},
                    {"Event", "PXE2:EventStr"}},
    .printButtons = {{"?Print", "1010033", "Reports AP Exception Log"}},
};

class ExceptionLogList : public ListWindow {
 public:
  // The name is bound to the address of the member, so the session must stay in the window object
  // and not in a local variable.
  ExceptionLogList(const ListProfile& profile, runtime::Window& window, core::LONG session)
      : ListWindow(profile, window), session_(session) {
    // The report finds the viewing's rows by its session.
    BindName("Loc:SessionID", &session_);
  }

 protected:
  // Takes the base class's set-up and changes the filter alone. For session 42 it reads
  // PXE2."SessionID" = 42. The index is not looked at, since the profile has one browse.
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = "PXE2.\"SessionID\" = " + std::to_string(session_);
    return setUp;
  }

 private:
  // Set once by the constructor and used by both the filter and the bound name, so the list and
  // the printed report speak of the same session.
  core::LONG session_;
};

// The signature text has to agree with the single LONG parameter of the function.
const ExportRegistration kExport("BROWSEAP_PXEXCEPTIONLOG", "(LONG)",
                                 &ExportedCall<&BROWSEAP_PXEXCEPTIONLOG>);

}  // namespace

void BROWSEAP_PXEXCEPTIONLOG(core::LONG session) {
  classlib::RunWindow<ExceptionLogList>(kProfile, session);
}

}  // namespace torva
