#pragma once
// The checks an AP document (a purchase invoice, an adjustment) passes before the login's
// approval row is ticked, each a named step with its query and message, and the profiles
// that list, for each way of approving (a form's Approve button, the approval made at
// once when a new document is saved, a list's Approve), its steps in its own order. The first
// step that fails shows its message and the approval stops; the order of approvers and
// the tick then follow the module's approval chain. Reads the invoice in the RPTransHdr
// buffer; uses the calling thread's buffers and pass-through.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/FieldTypes.h"

namespace torva {

enum class InvoiceApprovalStep {
  RowCurrent,               // the highlighted approval row is still the login's (its hook)
  TaxSupplier,              // the supplier of the tax invoice is given (its hook)
  Numbered,                 // not a provisional ":" number
  HasLines,                 // a row in the line totals
  Quantities,               // no line without quantity
  AnalysisFields,           // the header analysis fields the company demands are filled
  AdvancesAllocated,        // every advance line matched by its allocations
  AnalysisCostCentres,      // analysis fields kept as cost centres name open ones
  StoreHeader,              // the header stored (the caller's store)
  Scheduled,                // an instalment exists
  ScheduleTotal,            // the instalments sum to the net amount, to the cent
  ShippingCost,             // RP_ShippingCostAllocation
  TaxInvoice,               // tax invoice number and date when the company demands them
  Budget,                   // AP_ApproveCheckBudgetRemainError, unless excepted
  ContraCode,               // an adjustment's contra account chosen
  DefaultCostCentre,        // no cost-centre row on the default cost centre "0"
  CostCentres,              // RPTrHdr_CheckCC: every number adds up to the taxable
  AmountGiven,              // the typed amount (taxable, or net for tax included) not 0
  TaxInvoiceDate,           // a tax invoice date when the company demands one
  ChainUnchanged,           // the caller's approval list still stands (its hook)
  ApproverOrder,            // the order of approvers lets the login act (its hook)
  RequiredAnalysis,         // the analysis fields the document demands (its hook)
  FormAnalysisCostCentres,  // analysis fields that stand for cost centres, as the form
                            // checks them (its hook)
  Allocated,                // allocated to the cent where GLO:APMustAllocateAdj asks it
  ReturnAllocated,          // allocated to the cent where GLO:APMustAllocateRet asks it
  CoupleScheduled,          // a requested couple has its supplier, type and instalments
                            // summing to the net amount (its hook says whether requested)
  InstalmentsTotal,         // the instalments, when there are any, sum to the net amount
  AmountsNotZero,           // neither the taxable nor the net amount is 0
};

using InvoiceApprovalProfile = std::vector<InvoiceApprovalStep>;

// The approval made at once when a new invoice is saved.
const InvoiceApprovalProfile& ImmediateApprovalProfile();
// The header form's Approve button.
const InvoiceApprovalProfile& FormApprovalProfile();

// The invoice list's Approve.
const InvoiceApprovalProfile& ListApprovalProfile();

// The Approve button of an opening document's form: the header stored as it stands, its
// instalments adding up to its net amount, and a number of its own.
const InvoiceApprovalProfile& OpeningApprovalProfile();

// What the caller does at the steps that touch its window.
struct InvoiceApprovalHooks {
  std::function<void()> storeHeader;
  // The document kind's name in PXHeaderTransaction, for its required analysis fields.
  std::string_view headerTransaction = "Purchase Invoice";
  // The steps the caller's window answers for; each shows its own refusal.
  std::function<bool()> rowCurrent = [] { return true; };
  std::function<bool()> taxSupplier = [] { return true; };
  // The control to select after a refusal that names one ("?RPT:TaxInvoiceNo").
  std::function<void(std::string_view control)> focus = [](std::string_view) {};
  // A budget refusal: whether the budget-exception box may be offered.
  std::function<void(bool offerException)> budgetRefused = [](bool) {};
  // The steps whose test is the caller's own; each shows its refusal and answers false.
  std::function<bool()> chainUnchanged = [] { return true; };
  std::function<bool()> approverOrder = [] { return true; };
  std::function<bool()> requiredAnalysis = [] { return true; };
  std::function<bool()> analysisCostCentres = [] { return true; };
  // Whether the typed amount is needed (AmountGiven), and whether the document asks
  // for a couple credit adjustment (CoupleScheduled).
  std::function<bool()> amountRequired = [] { return true; };
  std::function<bool()> coupleRequested = [] { return false; };
};

// Runs the profile's steps in order; false once one refused (its message shown).
bool CheckInvoiceApproval(const InvoiceApprovalProfile& profile, const InvoiceApprovalHooks& hooks);

// The approval made at once: the checks of the profile, then the order of approvers as
// the governing row of the approval set says now, then the tick of the login's row and
// the header stored. Returns whether the row was ticked.
bool ApproveAtOnce(const InvoiceApprovalHooks& hooks,
                   const InvoiceApprovalProfile& profile = ImmediateApprovalProfile());

// A list's Approve of the login's row that the list took when it highlighted the
// document: the profile's checks, the order of approvers from that row (at the profile's
// ApproverOrder step, else after the checks), then the tick while the row is still the
// login's (nothing is said when it is not). Returns whether the row was ticked.
bool ApproveFromList(core::SHORT approverNo, core::BYTE groupNo, const InvoiceApprovalHooks& hooks,
                     const InvoiceApprovalProfile& profile = ListApprovalProfile());

}  // namespace torva
