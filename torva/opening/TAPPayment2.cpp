// TAPPAYMENT2: the payments (kind 12) of the login's sites, entities and current period
// whose type the login may use, system types included, where the payments still open
// when the books start are entered in the opening-balance period. Insert, Change and
// Delete open the opening payment form there; Approve ticks the login's row after the
// order of approvers; Post hands an approved payment to the posting dialog and Unpost has
// the database unpost it, both only setting the mark when the company posts without
// journals, and Unpost refused while its journal or that of an allocation made from the
// supplier statement is posted; Void marks an unapproved payment; Change No renames an
// unapproved one; Print and Reprint print it on its supplier's form set or the login's
// default form.

#include "torva/frame/ModuleExports.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/opening/OpeningList.h"
#include "torva/opening/OpeningWindows.h"

namespace torva {
namespace {

using Step = InvoiceApprovalStep;

const OpeningListKind kOpeningPayments{
    .transCode = 12,
    .procedure = "TAPPayment2",
    .resource = "torva$torva091",
    .form = [] { OpenNeighbour("FAPPAYMENT2"); },
    .rights = {.changeNo = 9, .approve = 10},
    .rules = {.systemTypes = true, .changeNoByRight = true, .reprintGroupHidden = true},
    .periodRuleFirst = false,
    .journalOptional = true,
    // Both refusals of an unpost keep the captions this list has always shown, the
    // second with its trailing blank.
    .unpostCaption = "Unposting AP Payment",
    .statementUnpostCaption = "Unposting Purchase Invoice ",
    .printout = {.formNo = 51,
                 .missingForm = "Specified Printout Form not found, using default form",
                 .defaultReports = {"AP_Payment.rpt", "AP_FPayment.rpt"},
                 .title = "AP Payment",
                 .permission = 1,
                 .switchKey = "Opening Balance Payment"},
    .approval = {Step::ApproverOrder, Step::Numbered},
};

const ExportRegistration kExport("TAPPAYMENT2", "()", &ExportedWindow<&TAPPAYMENT2>);

}  // namespace

void TAPPAYMENT2() {
  RunOpeningList(kOpeningPayments);
}

}  // namespace torva
