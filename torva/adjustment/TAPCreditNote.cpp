// TAPCREDITNOTE: the AP credit adjustments (kind 11) of the login's sites, entities and
// current period whose type the login may use, the user types on the first tab and the
// system's on the second. Insert, Change and Delete open the credit adjustment form;
// Approve ticks the login's row of the chain after the adjustment's checks; Post hands
// an approved adjustment to the posting dialog and Unpost has the database unpost it
// unless its journal is posted in the ledger; Void marks an unapproved adjustment;
// Change No renames it; five Print buttons print it on its supplier's form set or the
// default form, and a right click on one prints a range.

#include "torva/adjustment/AdjustmentList.h"
#include "torva/adjustment/AdjustmentWindows.h"
#include "torva/frame/ModuleExports.h"

namespace torva {
namespace {

using Step = InvoiceApprovalStep;

const AdjustmentListKind kCreditList{
    .transCode = 11,
    .procedure = "TAPCreditNote",
    .resource = "torva$torva054",
    .form = [] { fAPCreditNote(0); },
    .otherRefSetting = "OtherRef_AP_CreditAdjustment",
    .headerTransaction = "AP Credit Adjustment",
    .unpostCaption = "Unposting AP Credit Note",
    // Preview and Print on form 61, Print2 to Print5 on 62 to 65; only Preview says that
    // the supplier's form set lacks its form.
    .printouts = {.kind = 11,
                  .forms = {{
                      {"1000021", 61, "AP Credit Note", true, 0, true, "1010054"},  // Preview
                      {"1000021", 61, "AP Credit Note", true, 2, false, "1010054"},
                      {"1000022", 62, "AP Credit Note 2", false, 3, false, "1010055"},
                      {"1000023", 63, "AP Credit Note 3", false, 3, false, "1010056"},
                      {"1000024", 64, "AP Credit Note 4", false, 3, false, "1010057"},
                      {"1000025", 65, "AP Credit Note 5", false, 3, false, "1010058"},
                  }},
                  .reprintLabelID = "1000021R"},
    .approval = {Step::AnalysisFields, Step::TaxInvoiceDate, Step::ApproverOrder,
                 Step::AnalysisCostCentres, Step::StoreHeader, Step::InstalmentsTotal,
                 Step::Numbered, Step::DefaultCostCentre, Step::CostCentres, Step::AmountsNotZero},
};

const ExportRegistration kExport("TAPCREDITNOTE", "()", &ExportedWindow<&TAPCREDITNOTE>);

}  // namespace

void TAPCREDITNOTE() {
  RunAdjustmentList(kCreditList);
}

}  // namespace torva
