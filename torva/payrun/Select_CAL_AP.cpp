// SELECT_CAL_AP: the contra-account lists that may pay the payment-run line being edited
// on the sheet (the invoice in the RPTransHdr buffer, the run in APCollection, the type in
// PaymentRunType), as ContraListFilter decides for the values of the moment it opens. A
// lookup: Select leaves the chosen list in the CAContraAccList buffer.

#include "platform/quarn/records/CA.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/payrun/ContraListFilter.h"
#include "torva/payrun/PaymentRunWindows.h"

namespace torva {
namespace {

using quarn::ColumnUse;

const ListProfile kProfile{
    .procedure = "Select_CAL_AP",
    .resource = "torva$torva209",
    .browses = {{.file = "CACONTRAACCLIST",
                 .alias = "CAC5",
                 .list = "?LIST",
                 .columns = {{.field = "CAC5:ListID", .key = "CAC5:KEY1"},
                             {.field = "CAC5:Description"},
                             {.field = "GLC7:Code", .key = "GLC7:Code_"},
                             {.field = "GLC7:Blocked", .use = ColumnUse::Hidden},
                             {.field = "GLC7:EntityID", .use = ColumnUse::Hidden},
                             {.field = "GLC7:SystemAcc_", .use = ColumnUse::Hidden}},
                 .joins = {{.key = "GLC7:KEY1", .alias = "GLC7", .linkingFields = {"CAC5:COAID"}}},
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.select = "?SELECT", .close = "?EXIT"}}},
    .sortChoices = {{"List ID", "CAC5:ListID"},
                    {"Description", "CAC5:Description"},
                    {"Code COA", "GLC7:Code"}},
    .sortList = "?SORTLIST",
    .sortButton = "?SORTBUTTON",
};

class ContraListLookup : public ListWindow {
 public:
  using ListWindow::ListWindow;

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = ContraListFilter(ContraListOfSheetLine());
    return setUp;
  }
};

const ExportRegistration kExport("SELECT_CAL_AP", "()", &ExportedWindow<&SELECT_CAL_AP>);

}  // namespace

void SELECT_CAL_AP() {
  classlib::RunWindow<ContraListLookup>(kProfile);
}

}  // namespace torva
