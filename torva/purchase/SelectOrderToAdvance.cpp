// SelectOrderToAdvance: the purchase orders an advance line of the invoice in the
// RPTransHdr buffer may be tied to: orders of the invoice's entity, supplier, currency
// and project, dated on or before it. The choice stays in the vOrderToAdvance buffer.

#include <string>

#include "platform/core/SqlText.h"
#include "platform/quarn/records/RP.h"
#include "torva/frame/ListWindow.h"
#include "torva/purchase/PurchaseWindows.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "SelectOrderToAdvance",
    .resource = "torva$torva163",
    .browses = {{.file = "VORDERTOADVANCE",
                 .alias = "vOTA",
                 .columns = {{.field = "vOTA:Trdate"},
                             {.field = "vOTA:TrNo", .key = "vOTA:PK_OrderNo"},
                             {.field = "vOTA:TRManualref"},
                             {.field = "vOTA:SuppName"},
                             {.field = "vOTA:CurrencyID"}},
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.select = "?Select", .close = "?Close"}}},
};

class OrderToAdvancePicker : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  // The project is compared as the invoice holds it, empty for none.
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    const quarn::RPTransHdr& invoice = quarn::RPT();
    auto quoted = [](std::string_view value) { return "'" + core::SqlEscape(value) + "'"; };
    setUp.globalFilter = "vOTA.\"TransCode\" = 51 and vOTA.\"EntityID\" = " +
                         quoted(invoice.EntityID.View()) + " and vOTA.\"Trdate\" <= " +
                         quoted(invoice.TrDate.ToIso()) + " and vOTA.\"SuppID\" = " +
                         quoted(invoice.SuppID.View()) + " and vOTA.\"CurrencyID\" = " +
                         quoted(invoice.CurrencyID.View()) + " and vOTA.\"ProjectID\" = isnull(" +
                         quoted(invoice.ProjectID.View()) + ",'')";
    return setUp;
  }
};

}  // namespace

void SelectOrderToAdvance() { classlib::RunWindow<OrderToAdvancePicker>(kProfile); }

}  // namespace torva
