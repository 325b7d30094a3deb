// SelectOrderToAdvance_AP: the advance lines that carry an order number and still have an
// open part, of the supplier, entity and currency given (codes cut to the ten characters
// they hold), dated up to the day given; the invoicing process takes the chosen order.

#include <string>

#include "platform/core/CString.h"
#include "platform/core/SqlText.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/payment/AdvanceWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

// No filter stands here because it depends on the call's arguments; SetUpOf supplies it. The
// supplier join exists for the name column, as the advance lines are linked to it by SuppID alone.
const ListProfile kProfile{
    .procedure = "SelectOrderToAdvance_AP",
    .resource = "torva$torva171",
    .files = {"APSUPPLIER"},
    .browses =
        {{.file = "VAPADVANCE",
          .alias = "vAPAdv",
          .columns =
              {{.field = "vAPAdv:TRDate"},
               {.field = "vAPAdv:OrderNo", .key = "vAPAdv:Key_OrderNo"},
               {.field = "vAPAdv:TrManualRef"},
               {.field = "APS4:SuppName"},
               {.field = "vAPAdv:CurrencyID"},
               {.field = "vAPAdv:EntityID", .use = ColumnUse::Hidden},
               {.field = "vAPAdv:SuppID", .use = ColumnUse::Hidden},
               {.field = "vAPAdv:Discrepancy", .use = ColumnUse::Hidden},
               {.field = "vAPAdv:TRNo", .use = ColumnUse::Read, .key = "vAPAdv:KEY_TrNo_LineNo"},
               {.field = "vAPAdv:LineNo", .use = ColumnUse::Read},
               {.field = "APS4:SuppID", .use = ColumnUse::Read}},
          .joins = {{.key = "APS4:KEY1", .alias = "APS4", .linkingFields = {"vAPAdv:SuppID"}}},
          .locator = quarn::BrowseLocator{},
          .buttons = {.select = "?Select", .close = "?Exit"}}},
};

// Carries the condition built from the call's arguments to the browse; it is fixed before the
// window opens.
class OrderToAdvanceLookup : public ListWindow {
 public:
  OrderToAdvanceLookup(const ListProfile& profile, runtime::Window& window, std::string filter)
      : ListWindow(profile, window), filter_(std::move(filter)) {}

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    // Replaces the profile's filter instead of adding to it. The profile sets none, so nothing is
    // lost now, but one added there would be dropped here.
    setUp.globalFilter = filter_;
    return setUp;
  }

 private:
  std::string filter_;
};

// The text lists the parameters in order: supplier, day, entity, currency. Three are strings, so
// swapping two of them would still compile.
const ExportRegistration kExport("SELECTORDERTOADVANCE_AP", "(STRING,DATE,STRING,STRING)",
                                 &ExportedCall<&SELECTORDERTOADVANCE_AP>);

}  // namespace

void SELECTORDERTOADVANCE_AP(std::string_view suppID, core::Date upToDate,
                             std::string_view entityID, std::string_view currencyID) {
  // Ten characters and the terminator: a code of 12 characters loses its last two before it is
  // compared. The currency is compared as given.
  core::CSTRING<11> supplier, entity;
  supplier.AssignCut(suppID);
  entity.AssignCut(entityID);
  // A line dated on upToDate itself still counts. A null Discrepancy is taken as 0 and drops out,
  // as do negative ones; with no rounding, a rest of 0.004 would pass.
  std::string filter = "vAPAdv.\"EntityID\" = " + core::SqlString(entity.View()) +
                       " AND vAPAdv.\"TRDate\" <= " + core::SqlDate(upToDate) +
                       " AND vAPAdv.\"SuppID\" = " + core::SqlString(supplier.View()) +
                       " AND coalesce(vAPAdv.\"Discrepancy\", 0) > 0 AND vAPAdv.\"OrderNo\" <> '' "
                       "AND vAPAdv.\"CurrencyID\" = " +
                       core::SqlString(currencyID);
  // The lookup takes over the text, so filter must not be read after this.
  classlib::RunWindow<OrderToAdvanceLookup>(kProfile, std::move(filter));
}

}  // namespace torva
