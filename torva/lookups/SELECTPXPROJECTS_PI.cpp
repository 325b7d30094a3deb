// SelectPXProjects_PI: the project picker of the purchase-invoice form. For a transaction
// type that uses projects without orders (RPT1:TrType as the caller left it) it offers
// only the project groups of the login's range, IN:Project1 to IN:Project2, kept per login
// or in .\IN.INI as the company keeps user preferences.

#include "platform/core/SqlText.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/UserPreferences.h"
#include "platform/quarn/records/RP.h"
#include "torva/frame/ModuleExports.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/lookups/ProjectPicker.h"

namespace torva {
namespace {

const ListProfile kProfile =
    ProjectPickerProfile("SelectPXProjects_PI", "torva$torva199", "PXP2.Closed=0 ");

class InvoiceProjectPicker : public ProjectPicker {
 public:
  using ProjectPicker::ProjectPicker;

 protected:
  std::string MoreFilter() override {
    quarn::UserPreferences preferences(quarn::INPreferences());
    core::CSTRING<51> low, high;
    low.AssignCut(preferences.LoadText("Preserved", "IN:Project1", "0", "0"));
    high.AssignCut(preferences.LoadText("Preserved", "IN:Project2", "zzzz", "zzzz"));
    // A failure of the question stops the program, as the suite's stop prompt offers.
    core::LONG projectsWithoutOrders = quarn::QueryCount(
        "select 1 where exists(select * from DBA.RPTrType where TrType=" +
            core::SqlString(quarn::RPT1().TrType.View()) + " and UseProject = 1 and UseOrder = 0)",
        quarn::SqlFailure::Stop());
    if (projectsWithoutOrders != 1) return "";
    return " and PXP2.\"GroupID\">=" + core::SqlString(low.Clipped()) +
           " AND PXP2.\"GroupID\"<=" + core::SqlString(high.Clipped());
  }
};

const ExportRegistration kExport("SELECTPXPROJECTS_PI", "(STRING)",
                                 &ExportedTextWindow<&SELECTPXPROJECTS_PI>);

}  // namespace

void SELECTPXPROJECTS_PI(std::string_view date) {
  classlib::RunWindow<InvoiceProjectPicker>(kProfile, date);
}

}  // namespace torva
