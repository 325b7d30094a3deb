// FAPCREDITNOTE(parameter): the update form of an AP credit adjustment (kind 11), opened
// by the credit adjustment list (0) with GlobalRequest insert, change, delete or view, or
// by the supplier's outstanding history (1) to show one read-only.

#include "platform/classlib/RunWindow.h"
#include "torva/adjustment/AdjustmentForm.h"
#include "torva/adjustment/AdjustmentFormProfile.h"
#include "torva/adjustment/AdjustmentWindows.h"
#include "torva/frame/ModuleExports.h"

namespace torva {
namespace {

using Step = InvoiceApprovalStep;

// The two approval lists are separate and differ in order and content: ContraCode stands only in
// immediateApproval, while ChainUnchanged, ApproverOrder, AmountGiven, StoreHeader and the two
// analysis steps stand only in buttonApproval. A step that must hold both ways has to be entered
// in both. The rights numbers belong to this kind alone: 19 is TaxCalc here but New Schedule for
// the debit adjustment.
const AdjustmentKind kCreditKind{
    .transCode = 11,
    .procedure = "fAPCreditNote",
    .resource = "torva$torva055",
    .rightsKey = "fAPCreditNote",
    .rights = {{1, "Payment Schedule"}, {2, "ExtraField"},      {3, "EntityID"},
               {4, "Immediate"},        {5, "TrDate"},          {6, "Chg_Approve"},
               {7, "Tax"},              {8, "Chg_TaxAdj"},      {9, "ExtraField1"},
               {10, "ExtraField2"},     {11, "ExtraField3"},    {12, "ExtraField4"},
               {13, "ExtraField5"},     {14, "Cost Center"},    {15, "Insert Remarks"},
               {16, "Change Remarks"},  {17, "Delete Remarks"}, {18, "Change Amount"},
               {19, "TaxCalc"},         {20, "ExtraField6"},    {21, "Remarks"}},
    .quickFormKey = "AP_QuickForm11",
    .headerTransaction = "AP Credit Adjustment",
    .existsProjection = "1",
    .exceptionKind = "CreditNote",
    .buttonApproval = {Step::ChainUnchanged, Step::TaxInvoiceDate, Step::ApproverOrder,
                       Step::DefaultCostCentre, Step::CostCentres, Step::AmountGiven,
                       Step::RequiredAnalysis, Step::StoreHeader, Step::FormAnalysisCostCentres,
                       Step::Scheduled, Step::ScheduleTotal, Step::Numbered},
    .immediateApproval = {Step::ContraCode, Step::Numbered, Step::Scheduled, Step::ScheduleTotal,
                          Step::DefaultCostCentre, Step::CostCentres, Step::TaxInvoiceDate},
};

// Derived from kCreditKind while static objects are built, so it has to stay below it: within one
// source file they are initialised from top to bottom.
const FormProfile kProfile = AdjustmentFormProfile(kCreditKind);

// The signature text stands for the single SHORT that fAPCreditNote takes and has to change with
// it.
const ExportRegistration kExport("FAPCREDITNOTE", "(SHORT)", &ExportedShortWindow<&fAPCreditNote>);

}  // namespace

void fAPCreditNote(core::SHORT parameter) {
  classlib::RunWindow<AdjustmentForm>(kProfile, kCreditKind, parameter);
}

}  // namespace torva
