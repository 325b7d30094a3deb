// SELECTCCID_AP: the open cost-centre IDs of the line's cost-centre number (RPT3:CC_No);
// Select leaves the chosen cost centre in the GLCostCenter buffer.

#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/RP.h"
#include "torva/adjustment/CostCentreWindows.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"

namespace torva {
namespace {

using quarn::ColumnUse;

// Offers the cost centres of one cost-centre number for picking. The profile fixes the window,
// columns and buttons but starts from a filter that admits no rows, and the picker puts in its
// place one built from the RPT3 buffer. The caller must therefore have the line's record in RPT3
// before opening the window.
const ListProfile kProfile{
    .procedure = "SelectCCID_AP",
    .resource = "torva$torva157",
    .browses = {{.file = "GLCOSTCENTER",
                 .alias = "GLC8",
                 .list = "?LIST",
                 .columns = {{.field = "GLC8:CC_ID"},
                             {.field = "GLC8:Description"},
                             {.field = "GLC8:CC_No", .use = ColumnUse::Read}},
                 .globalFilter = quarn::kNoRows,
                 .locator = quarn::BrowseLocator{.entry = "?LOCATOR",
                                                 .prompt = "?SEARCHPROMPT",
                                                 .clear = "?BUTTONLOCATORCLEAR"},
                 .buttons = {.select = "?SELECT", .close = "?EXIT"}}},
};

class CostCentrePicker : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    // The number goes into the SQL unquoted: CC_No 12 gives GLC8."CC_No" = 12 and
    // coalesce(GLC8."Closed", 0) = 0. The coalesce counts a null Closed as open; a bare Closed = 0
    // would drop those rows.
    setUp.globalFilter = "GLC8.\"CC_No\" = " + std::to_string(quarn::RPT3().CC_No) +
                         " and coalesce(GLC8.\"Closed\", 0) = 0";
    return setUp;
  }
};

const ExportRegistration kExport("SELECTCCID_AP", "()", &ExportedWindow<&SelectCCID_AP>);

}  // namespace

void SelectCCID_AP() {
  classlib::RunWindow<CostCentrePicker>(kProfile);
}

}  // namespace torva
