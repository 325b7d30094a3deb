#pragma once
// The checks a purchase invoice passes before the login's approval row is ticked, each a
// named step with its query and message, and the profiles that list, for each way of
// approving (the header form's Approve button, the approval made at once when a new
// invoice is saved, the invoice list's Approve), its steps in its own order. The first
// step that fails shows its message and the approval stops; the order of approvers and
// the tick then follow the module's approval chain. Reads the invoice in the RPTransHdr
// buffer; uses the calling thread's buffers and pass-through.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/FieldTypes.h"

namespace torva {

enum class InvoiceApprovalStep {
  RowCurrent,         // the highlighted approval row is still the login's (the caller's)
  AnalysisFields,     // the analysis fields the company requires are filled (the caller's)
  CostCentres,        // the analysis fields used as cost centres are open ones (the caller's)
  TaxSupplier,        // the supplier of the tax invoice is given (the caller's)
  Numbered,           // not a provisional ":" number
  HasLines,           // a row in the line totals
  Quantities,         // no line without quantity
  AdvancesAllocated,  // every advance line matched by its allocations
  StoreHeader,        // the header stored (the caller's store)
  Scheduled,          // an instalment exists
  ScheduleTotal,      // the instalments sum to the net amount, to the cent
  ShippingCost,       // RP_ShippingCostAllocation
  TaxInvoice,         // tax invoice number and date when the company demands them
  Budget,             // AP_ApproveCheckBudgetRemainError, unless excepted
};

using InvoiceApprovalProfile = std::vector<InvoiceApprovalStep>;

// The approval made at once when a new invoice is saved.
const InvoiceApprovalProfile& ImmediateApprovalProfile();
// The header form's Approve button.
const InvoiceApprovalProfile& FormApprovalProfile();

// What the caller does at the steps that touch its window.
struct InvoiceApprovalHooks {
  std::function<void()> storeHeader;
  // The steps the caller's window answers for; each shows its own refusal.
  std::function<bool()> rowCurrent = [] { return true; };
  std::function<bool()> analysisFields = [] { return true; };
  std::function<bool()> costCentres = [] { return true; };
  std::function<bool()> taxSupplier = [] { return true; };
  // The control to select after a refusal that names one ("?RPT:TaxInvoiceNo").
  std::function<void(std::string_view control)> focus = [](std::string_view) {};
  // A budget refusal: whether the budget-exception box may be offered.
  std::function<void(bool offerException)> budgetRefused = [](bool) {};
};

// Runs the profile's steps in order; false once one refused (its message shown).
bool CheckInvoiceApproval(const InvoiceApprovalProfile& profile, const InvoiceApprovalHooks& hooks);

// The approval made at once: the checks, then the order of approvers as the governing
// row of the approval set says now, then the tick of the login's row and the header
// stored. Returns whether the row was ticked.
bool ApproveAtOnce(const InvoiceApprovalHooks& hooks);

}  // namespace torva
