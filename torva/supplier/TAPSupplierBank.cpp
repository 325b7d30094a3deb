// TAPSUPPLIERBANK: the bank accounts of the supplier its caller holds in the APSupplier
// buffer. The form inserts, changes and deletes an account.

#include "platform/core/SqlText.h"
#include "platform/quarn/records/AP.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

// The class below adds just the supplier condition; columns, buttons and the form to open are
// declared here. The equates ?Insert, ?Change and ?Delete stand both in the rights and in the
// browse's buttons, so a renamed control has to be changed in both places, or its right no longer
// governs the button.
const ListProfile kProfile{
    .procedure = "TAPSupplierBank",
    .resource = "torva$torva053",
    .rights = {.key = "TAPSupplierBank",
               .rights = {{1, "Insert", {"?Insert"}},
                          {2, "Change", {"?Change"}},
                          {3, "Delete", {"?Delete"}}}},
    .browses = {{.file = "APSUPPLIERBANK",
                 .alias = "APS",
                 .columns = {{.field = "APS:No"},
                             {.field = "APS:BankName"},
                             {.field = "APS:BankAddress"},
                             {.field = "APS:CurrencyID",
                              .key = "APS:FK_APSUPPLIERBANK_REF_PXCURRENCY"},
                             {.field = "APS:AccountHolder"},
                             {.field = "APS:AccountNo"},
                             {.field = "APS:Remarks"},
                             {.field = "APS:SuppID", .use = ColumnUse::Read, .key = "APS:KEY1"}},
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.insert = "?Insert",
                             .change = "?Change",
                             .remove = "?Delete",
                             .select = "?Select",
                             .close = "?Close"},
                 .form = &FAPSUPPLIERBANK}},
    // The list has no sort choices: its sort button only shows the window again.
    .calls = {{"?SortButton", [] {}}},
};

// Narrows the browse of the profile to one supplier, read from the APSupplier buffer when the
// set-up is built, so the caller must have the supplier there before it opens the window.
class SupplierBankList : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  // The base set-up is taken first and then given its condition. The index needs no test because
  // the profile has one browse.
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    // The code becomes part of the SQL text, so it is escaped: a quote in it would otherwise end
    // the literal early.
    setUp.whereClause = "APS.\"SUPPID\" = '" + core::SqlEscape(quarn::APS4().SuppID.View()) + "'";
    return setUp;
  }
};

const ExportRegistration kExport("TAPSUPPLIERBANK", "()", &ExportedWindow<&TAPSUPPLIERBANK>);

}  // namespace

void TAPSUPPLIERBANK() {
  classlib::RunWindow<SupplierBankList>(kProfile);
}

}  // namespace torva
