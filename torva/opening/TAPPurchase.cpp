// TAPPURCHASE: the purchase invoices (kind 1) of the login's sites, entities and current
// period whose type the login may use, where the invoices still open when the books start
// are entered in the opening-balance period. Insert, Change and Delete open the opening
// invoice form there; Approve ticks the login's row after the order of approvers and the
// instalments check; Post hands an approved invoice to the posting dialog and Unpost has
// the database unpost it unless its journal is posted in the ledger; Void marks an
// unapproved invoice; Change No renames it (supervisors only); Print and Reprint print
// it on its supplier's form set or the login's default form.

#include "torva/frame/ModuleExports.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/opening/OpeningList.h"
#include "torva/opening/OpeningWindows.h"

namespace torva {
namespace {

using Step = InvoiceApprovalStep;

const OpeningListKind kOpeningInvoices{
    .transCode = 1,
    .procedure = "TAPPurchase",
    .resource = "torva$torva035",
    .form = [] { OpenNeighbour("FAPPURCHASE"); },
    .rights = {},
    .rules = {},
    .periodRuleFirst = true,
    .journalOptional = false,
    .unpostCaption = "Unposting Purchase Invoice",
    .statementUnpostCaption = nullptr,
    // The information keeps the spelling this list has always shown.
    .printout = {.formNo = 31,
                 .missingForm = "SpecIFied Printout Form not found, using default form",
                 .defaultReports = {"AP_PurchaseInvoice.rpt", "AP_FPurchaseInvoice.rpt"},
                 .title = "AP Purchase Invoice",
                 .permission = 2,
                 .switchKey = "Opening Balance Invoice"},
    .approval = {Step::ApproverOrder, Step::Scheduled, Step::ScheduleTotal, Step::Numbered},
};

const ExportRegistration kExport("TAPPURCHASE", "()", &ExportedWindow<&TAPPURCHASE>);

}  // namespace

void TAPPURCHASE() {
  RunOpeningList(kOpeningInvoices);
}

}  // namespace torva
