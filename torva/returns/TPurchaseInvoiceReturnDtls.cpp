// TPURCHASEINVOICERETURNDTLS: the inventory return lines that the AP purchase return in
// the shared header buffer bills (VReturnDtl rows whose RETURNNO is its number), read
// only; the inventory return of the highlighted line shows above the list.

#include <string>

#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/returns/ReturnDetails.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using quarn::ColumnUse;

constexpr const char* kList = "?List";
// Column positions count from one in the order of kProfile's columns: vRe2:QT is the fourth and
// vRe2:UnitPrice the sixth. Inserting or moving a column before them means changing these numbers,
// or the pictures land on the wrong columns.
constexpr size_t kQuantityColumn = 4;
constexpr size_t kUnitPriceColumn = 6;

// Only select and close buttons are given, and leaving out insert, change and remove is what keeps
// the list read only.
const ListProfile kProfile{
    .procedure = "TPurchaseInvoiceReturnDtls",
    .resource = "torva$torva096",
    .files = {"RPTRANSHDR", "VRETURNDTL"},
    .browses = {{.file = "VRETURNDTL",
                 .alias = "vRe2",
                 .columns = {{.field = "vRe2:ItemID"},
                             {.field = "vRe2:LocationID"},
                             {.field = "vRe2:Description"},
                             {.field = "vRe2:QT"},
                             {.field = "vRe2:UnitCalc"},
                             {.field = "vRe2:UnitPrice"},
                             {.field = "vRe2:GrossAmt"},
                             {.field = "vRe2:trno", .use = ColumnUse::Read, .key = "vRe2:PK"},
                             {.field = "vRe2:LineNo", .use = ColumnUse::Read},
                             {.field = "vRe2:TRDATE", .use = ColumnUse::Read},
                             {.field = "vRe2:TRMANUALREF", .use = ColumnUse::Read}},
                 .buttons = {.select = "?Select", .close = "?Exit"}}},
};

class ReturnDetailsList : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    // Replaces just the condition of the base set-up. The number is taken from the header buffer
    // at this moment, so RPT must already hold the return; escaping keeps a quote in it from
    // ending the SQL literal.
    setUp.whereClause =
        "vRe2.\"RETURNNO\" = '" + core::SqlEscape(quarn::RPT().TrNo.View()) + "'";
    return setUp;
  }

  int OpenedList() override {
    runtime::Control& list = Window()[kList];
    // Only the setting "4" gives four decimals; any other value, like the default "2", gives two.
    bool fourPlaces = quarn::GETCONFIG("AP_QtyFormat", "G", "G", "2") == "4";
    list.SetColumnPicture(kQuantityColumn, fourPlaces ? "@n-25.4" : "@n-25.2");
    // Prices follow their own global, so quantities may show four decimals while prices show two.
    list.SetColumnPicture(kUnitPriceColumn,
                          quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2");
    return kBenign;
  }
};

const ExportRegistration kExport("TPURCHASEINVOICERETURNDTLS", "()",
                                 &ExportedWindow<&TPURCHASEINVOICERETURNDTLS>);

}  // namespace

void TPURCHASEINVOICERETURNDTLS() {
  classlib::RunWindow<ReturnDetailsList>(kProfile);
}

}  // namespace torva
