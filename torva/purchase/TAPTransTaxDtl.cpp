// TAPTransTaxDtl: the tax lines of the invoice line in the RPTransDtl buffer, one per tax
// type, read only.

#include <string>

#include "platform/core/SqlText.h"
#include "platform/quarn/records/RP.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/purchase/PurchaseWindows.h"

namespace torva {
namespace {

const ListProfile kProfile{
    .procedure = "TAPTransTaxDtl",
    .resource = "torva$torva158",
    .browses = {{.file = "RPTRANSTAXDTL",
                 .alias = "RPT6",
                 .columns = {{.field = "RPT6:TypeID", .key = "RPT6:KEY1"}, {.field = "RPT6:TaxAmt"}},
                 .buttons = {.select = "?Select", .close = "?Close"}}},
};

class LineTaxList : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  // Site, Sys and line number together pick out the invoice line; with Sys 7 and LineNo 2 the
  // filter ends in RPT6."Sys" = 7 and RPT6."LineNo" = 2. The site is text, so it is quoted and
  // escaped, while the two numbers go in bare.
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    // The buffer is read when the set-up is built, so it must hold the wanted line before
    // TAPTransTaxDtl is called.
    const quarn::RPTransDtl& line = quarn::RPT4();
    setUp.globalFilter = "RPT6.\"SiteID\" = '" + core::SqlEscape(line.SiteID.View()) +
                         "' and RPT6.\"Sys\" = " + std::to_string(line.Sys) +
                         " and RPT6.\"LineNo\" = " + std::to_string(line.LineNo);
    return setUp;
  }
};

const ExportRegistration kExport("TAPTRANSTAXDTL", "()", &ExportedWindow<&TAPTransTaxDtl>);

}  // namespace

void TAPTransTaxDtl() { classlib::RunWindow<LineTaxList>(kProfile); }

}  // namespace torva
