// TAPDEBITNOTE: the AP debit adjustments (kind 32) of the login's sites, entities and
// current period whose type the login may use, the user types on the first tab and the
// system's on the second. It is the credit adjustment list with what a debit adjustment
// adds: "A&llocate" opens the allocations of an approved adjustment not yet allocated in
// its form; Approve also wants it allocated where AP_MustAllocateAdj asks it and a
// requested couple fully scheduled; Unpost is refused while a journal of an allocation
// made from the supplier statement is posted, and without journals also while its own
// is; without the Price right the sort controls go with the net amount.

#include "platform/quarn/Globals.h"
#include "torva/adjustment/AdjustmentList.h"
#include "torva/adjustment/AdjustmentWindows.h"
#include "torva/frame/ModuleExports.h"

namespace torva {
namespace {

using Step = InvoiceApprovalStep;

const AdjustmentListKind kDebitList{
    .transCode = 32,
    .procedure = "TAPDebitNote",
    .resource = "torva$torva058",
    .form = [] { fAPDebitNote(0); },
    .otherRefSetting = "OtherRef_AP_DebitAdjustment",
    .headerTransaction = "AP Debit Adjustment",
    .unpostCaption = "Unposting AP Debit Note",
    // Preview and Print on form 56, Print2 to Print5 on 57 to 60; only Preview says that
    // the supplier's form set lacks its form.
    .printouts = {.kind = 32,
                  .forms = {{
                      {"1000016", 56, "AP Debit Note", true, 0, true, "1010049"},  // Preview
                      {"1000016", 56, "AP Debit Note", true, 2, false, "1010049"},
                      {"1000017", 57, "AP Debit Note 2", false, 3, false, "1010050"},
                      {"1000018", 58, "AP Debit Note 3", false, 3, false, "1010051"},
                      {"1000019", 59, "AP Debit Note 4", false, 3, false, "1010052"},
                      {"1000020", 60, "AP Debit Note 5", false, 3, false, "1010053"},
                  }},
                  .reprintLabelID = "1000016R"},
    .approval = {Step::ApproverOrder, Step::AnalysisFields, Step::AnalysisCostCentres,
                 Step::StoreHeader, Step::Allocated, Step::Numbered, Step::DefaultCostCentre,
                 Step::CostCentres, Step::CoupleScheduled, Step::AmountsNotZero},
    .allocated = true,
    .mustAllocate = &quarn::GLO_APMustAllocateAdj,
    .priceHidesSort = true,
};

const ExportRegistration kExport("TAPDEBITNOTE", "()", &ExportedWindow<&TAPDEBITNOTE>);

}  // namespace

void TAPDEBITNOTE() {
  RunAdjustmentList(kDebitList);
}

}  // namespace torva
