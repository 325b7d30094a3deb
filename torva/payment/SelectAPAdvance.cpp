// SelectAPAdvance: the approved advance lines with an open part (to the cent) that the line
// in the RPTransDtl buffer of the document in the RPTransHdr buffer may use: of its
// supplier, currency and item, dated up to the document, and of its entity when the
// parameter is 1. The conditions are fixed as the window opens. Opened without the
// select request it only lists them.

#include <string>

#include "platform/core/SqlText.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/payment/AdvanceWindows.h"
#include "torva/payment/AllocationDocument.h"

namespace torva {
namespace {

using quarn::ColumnUse;

// The amount columns, from 1: NetAmt, Paid, Discrepancy.
constexpr size_t kFirstAmountColumn = 8, kLastAmountColumn = 10;

const ListProfile kProfile{
    .procedure = "SelectAPAdvance",
    .resource = "torva$torva130",
    .files = {"RPTRANSHDR", "RPTRANSDTL"},
    .browses = {{.file = "VAPADVANCE",
                 .alias = "vAPAdv",
                 .columns = {{.field = "vAPAdv:TRDate"},
                             {.field = "vAPAdv:TRNo", .key = "vAPAdv:KEY_TrNo_LineNo"},
                             {.field = "vAPAdv:TrManualRef"},
                             {.field = "vAPAdv:OrderNo", .key = "vAPAdv:Key_OrderNo"},
                             {.field = "vAPAdv:TaxCalc"},
                             {.field = "vAPAdv:LineNo"},
                             {.field = "vAPAdv:Remarks"},
                             {.field = "vAPAdv:NetAmt"},
                             {.field = "vAPAdv:Paid"},
                             {.field = "vAPAdv:Discrepancy"},
                             {.field = "vAPAdv:ProjectID"},
                             {.field = "vAPAdv:EntityID", .use = ColumnUse::Hidden}},
                 .globalFilter = "vAPAdv.\"NetAmt\" > 0 AND vAPAdv.\"Approved\" = 1 AND "
                                 "round(vAPAdv.\"Discrepancy\", 2) <> 0",
                 .saveFormat = 1,
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.select = "?Select", .close = "?Close"}}},
    .reloadWhenResized = true,
};

class AdvanceLookup : public ListWindow {
 public:
  AdvanceLookup(const ListProfile& profile, runtime::Window& window, core::SHORT sameEntity)
      : ListWindow(profile, window) {
    const quarn::RPTransHdr& document = quarn::RPT();
    where_ = "vAPAdv.\"SuppID\" = " + core::SqlString(document.SuppID.View()) +
             " AND vAPAdv.\"CurrencyID\" = " + core::SqlString(document.CurrencyID.View()) +
             " AND vAPAdv.\"ItemID\" = " + core::SqlString(quarn::RPT4().ItemID.View()) +
             " AND vAPAdv.\"TRDate\" <= " + core::SqlDate(document.TrDate);
    if (sameEntity == 1) {
      entity_ = " AND vAPAdv.\"EntityID\" = " + core::SqlString(document.EntityID.View());
    }
  }

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter += entity_;
    setUp.whereClause = where_;
    return setUp;
  }

  int OpenedList() override {
    for (size_t column = kFirstAmountColumn; column <= kLastAmountColumn; ++column) {
      Window()["?List"].SetColumnPicture(column, AllocationAmountPicture());
    }
    // Opened to look, not to choose: nothing to select.
    if (request != runtime::kSelectRecord) Window()["?Select"].Hide();
    return ListWindow::OpenedList();
  }

 private:
  std::string where_, entity_;
};

// Not exported: the supplier lookups and the payment run open it by name.
const InternalRegistration kInternal("SELECTAPADVANCE", "(SHORT)",
                                     &ExportedShortWindow<&SELECTAPADVANCE>);

}  // namespace

void SELECTAPADVANCE(core::SHORT sameEntity) {
  classlib::RunWindow<AdvanceLookup>(kProfile, sameEntity);
}

}  // namespace torva
