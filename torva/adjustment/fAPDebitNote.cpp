// FAPDEBITNOTE(parameter): the update form of an AP debit adjustment (kind 32), opened
// by the debit adjustment list (0) with GlobalRequest insert, change, delete or view, or
// by the supplier's outstanding history (1) to show one read-only.

#include "platform/classlib/RunWindow.h"
#include "torva/adjustment/AdjustmentFormProfile.h"
#include "torva/adjustment/AdjustmentWindows.h"
#include "torva/adjustment/DebitAdjustmentForm.h"
#include "torva/frame/ModuleExports.h"

namespace torva {
namespace {

using Step = InvoiceApprovalStep;

// Right 19 is New Schedule here, so TaxCalc, Extrafield6 and Remarks sit at 20, 21 and 22, one
// higher than for the credit adjustment; a number cannot be carried from one kind to the other.
// The approval lists name Allocated and CoupleScheduled where the credit adjustment has Scheduled
// and ScheduleTotal. Their order differs too: the button takes Allocated before Numbered, the
// immediate approval Numbered first.
const AdjustmentKind kDebitKind{
    .transCode = 32,
    .procedure = "fAPDebitNote",
    .resource = "torva$torva059",
    .rightsKey = "fAPDebitNote",
    .rights = {{1, "InvToPay"},        {2, "ExtraField"},      {3, "EntityID"},
               {4, "Immediate"},       {5, "TrDate"},          {6, "Chg_Approve"},
               {7, "Tax"},             {8, "Chg_TaxAdj"},      {9, "ExtraField1"},
               {10, "ExtraField2"},    {11, "ExtraField3"},    {12, "ExtraField4"},
               {13, "ExtraField5"},    {14, "Cost Center"},    {15, "Insert Remarks"},
               {16, "Change Remarks"}, {17, "Delete Remarks"}, {18, "Change Amount"},
               {19, "New Schedule"},   {20, "TaxCalc"},        {21, "Extrafield6"},
               {22, "Remarks"}},
    .quickFormKey = "AP_QuickForm32",
    .headerTransaction = "AP Debit Adjustment",
    .existsProjection = "*",
    .exceptionKind = "DebitNote",
    .buttonApproval = {Step::ChainUnchanged, Step::ApproverOrder, Step::RequiredAnalysis,
                       Step::StoreHeader, Step::FormAnalysisCostCentres, Step::Allocated,
                       Step::Numbered, Step::DefaultCostCentre, Step::CostCentres,
                       Step::CoupleScheduled, Step::AmountGiven},
    .immediateApproval = {Step::ContraCode, Step::Numbered, Step::Allocated,
                          Step::DefaultCostCentre, Step::CostCentres, Step::CoupleScheduled},
    .coupleRequest = true,
};

// Reads kDebitKind, which must already be built; its place below that constant ensures this.
const FormProfile kProfile = AdjustmentFormProfile(kDebitKind);

const ExportRegistration kExport("FAPDEBITNOTE", "(SHORT)", &ExportedShortWindow<&fAPDebitNote>);

}  // namespace

void fAPDebitNote(core::SHORT parameter) {
  // The profile builder is shared with the credit adjustment, but the window runs in
  // DebitAdjustmentForm. The parameter is handed on unchecked.
  classlib::RunWindow<DebitAdjustmentForm>(kProfile, kDebitKind, parameter);
}

}  // namespace torva
