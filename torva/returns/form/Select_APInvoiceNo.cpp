// SELECT_APINVOICENO: the purchase invoices a return may be made against, from the
// ledger's invoices (vRPInvoice2Return) of the return's site, entity, supplier, tax method
// and currency as the RPTransHdr buffer holds them when the window opens. A choice stays
// in the vRPInvoice2Return and RPTransHdr2 buffers.

#include <string>

#include "platform/core/SqlText.h"
#include "platform/quarn/records/RP.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/returns/form/ReturnFormWindows.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "Select_APInvoiceNo",
    .resource = "torva$torva156",
    .browses = {{.file = "VRPINVOICE2RETURN",
                 .alias = "vRP2",
                 .columns = {{.field = "vRP2:TRNo", .key = "vRP2:TRNo_"},
                             {.field = "RPT5:TrManualRef"},
                             {.field = "vRP2:TRDate"},
                             {.field = "vRP2:CurrencyID"},
                             {.field = "vRP2:NetAmt"},
                             {.field = "vRP2:XRPeriodTax"},
                             {.field = "vRP2:SiteID", .use = quarn::ColumnUse::Read},
                             {.field = "vRP2:Sys", .use = quarn::ColumnUse::Read}},
                 .joins = {{.key = "RPT5:PK",
                            .alias = "RPT5",
                            .linkingFields = {"vRP2:SiteID", "vRP2:Sys"}}},
                 .globalFilter = "vRP2.\"TransCode\" = 1",
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.select = "?Select", .close = "?Exit"}}},
    .sortChoices = {{"Invoice No", "vRP2:TRNo"},
                    {"Manual Ref", "RPT5:TrManualRef"},
                    {"Date", "vRP2:TRDate"},
                    {"Ccy", "vRP2:CurrencyID"},
                    {"Net Amount", "vRP2:NetAmt"},
                    {"Tax Exchange Rate", "vRP2:XRPeriodTax"}},
    .sortList = "?SortList",
    .sortButton = "?SortButton",
};

class ReturnInvoicePicker : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  // The return as it stands when the window opens; a later change of it is not followed.
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    const quarn::RPTransHdr& r = quarn::RPT();
    auto equals = [](const char* column, std::string_view value) {
      return std::string("vRP2.\"") + column + "\" = '" + core::SqlEscape(core::Clip(value)) + "'";
    };
    setUp.whereClause = equals("SiteID", r.SiteID.View()) + " and " +
                        equals("EntityID", r.EntityID.View()) + " and " +
                        equals("SuppID", r.SuppID.View()) + " and " +
                        equals("TaxCalc", r.TaxCalc.View()) + " and " +
                        equals("CurrencyID", r.CurrencyID.View());
    return setUp;
  }
};

const ExportRegistration kExport("SELECT_APINVOICENO", "()", &ExportedWindow<&Select_APInvoiceNo>);

}  // namespace

void Select_APInvoiceNo() { classlib::RunWindow<ReturnInvoicePicker>(kProfile); }

}  // namespace torva
