#pragma once
// The state of the purchase invoice header form's controls, computed in one place from
// what the login may do (its rights on the key fAPPurchaseInvoice) and what the document
// is (approved, partly approved, posted, void or read-only, lines from receivings or an
// order, foreign currency with tax adjustments, period closed for A/P). Plain functions
// over plain data; thread-safe.

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"

namespace torva {

// The positions of the form's rights list (bit n of the login's mask).
namespace header_right {
inline constexpr size_t kInsert = 1, kChange = 2, kDelete = 3, kTaxCalc = 4, kExtraField = 5,
                        kEntityID = 6, kImmediate = 7, kTrDate = 8, kDelTaxAdj = 9,
                        kChangeTaxNo = 10, kInvDisc = 11, kRestrictTOP = 12, kExtraField1 = 13,
                        kInsertRemarks = 18, kChangeRemarks = 19, kDeleteRemarks = 20,
                        kAdvanceAllocation = 21, kPaymentSchedule = 22, kRestrictOtherRef = 23,
                        kRestrictBudgetExp = 24, kExtraField6 = 25, kRemarks = 26;
}

// What the state of the controls is computed from.
struct HeaderFacts {
  // The login: its rights mask on the form's key and whether it is a supervisor.
  core::LONG rights = 0;
  bool supervisor = false;
  // The form: opened to insert; opened from the outstanding history (stores nothing).
  bool inserting = false;
  bool readOnly = false;
  // The document.
  bool approved = false;
  bool partlyApproved = false;
  bool isVoid = false;
  bool posted = false;
  core::SHORT periodAPStatus = 0;  // of the current period: 0 open, 1 or 2 closed for A/P
  bool orderLines = false;         // item lines came from receivings or the order
  bool useOrder = false;           // the type settles one purchase order
  bool hasOrderNo = false;
  // A new invoice has a type the login may use (its own default or one picked).
  bool typeUsable = true;
  bool advanceAllocated = false;   // rows in RPAdvAllocation
  bool linesWithOrder = false;     // lines carrying an order number
  std::string taxCalc = "N";
  bool foreignCurrency = false;    // the currency is not GLO:CCY1
  bool taxAdjCreated = false;
  bool taxInvoiceDateSet = false;
  bool budgetException = false;
  bool lockedHeader = false;
  bool useProject = false;         // the type keeps a project on the invoice
  bool taxCancel = false;          // the tax number was cancelled for a replacement
  bool taxInvoiceNoSet = false;
  // A new invoice has its supplier, currency, terms and rate period, so it may be stored.
  bool headerComplete = false;
  bool immediateAllowed = false;   // GLO:APImmediateApprove
  // The line gate as the field rules left it: the item list with its buttons, OK, and
  // the item buttons of a new invoice that takes its lines from its order.
  bool itemsShut = false;
  bool okShut = false;
  bool itemButtonsShut = false;
  // The line highlighted in the item list deducts an advance: its item's G/L group is an
  // advance group and its net amount is below 0.
  bool advanceDeduction = false;
  // The row highlighted in the approval list: the login's own (by approver ID, in upper
  // case) and approved; and whether the approval list itself is shut.
  bool approvalRowOwn = false;
  bool approvalRowApproved = false;
  bool approvalsShut = false;
  // A change refused on a partly approved invoice shut the whole form but Cancel.
  bool frozen = false;
  // The budget-exception box withheld after a budget refusal or an unapproval; the
  // highlighted approval row gone when the Approve button acted on it.
  bool budgetBoxHidden = false;
  bool approveGone = false;
  // The Approve button has acted on this invoice (the item list's Insert and Delete then
  // shut while it is approved or partly approved, rather than refuse when pressed).
  bool approvedInForm = false;
  // Settings.
  core::SHORT allowApproveWithout = 1;  // AP_AllowApprovePurchaseWithout
  core::SHORT allowChangeRateID = 0;    // AP_AllowChangePurchaseRateID
  bool extraFieldAsCC = false;          // PR_ExtraFieldAsCC not '0'
  bool clearEntity = false;             // UseClearEntityOnTRType_
  bool enforceServerDate = false;       // AP_ENFORCE_SERVER_DATE not 0
};

struct ControlState {
  bool hidden = false;
  bool disabled = false;
  bool readOnly = false;
  bool operator==(const ControlState&) const = default;
};

// The Approve button's text for the highlighted approval row.
std::string_view ApproveButtonText(bool rowApproved);

// Every control the state governs, by equate, with its state.
using HeaderControls = std::map<std::string, ControlState, std::less<>>;

// A form's control states as its rules build them up: every governed control starts
// shown, enabled and editable, and a rule that disables, hides or locks a control is
// never undone by a later rule that would enable it.
class HeaderControlStates {
 public:
  explicit HeaderControlStates(std::span<const char* const> governed);
  void Disable(std::initializer_list<const char*> controls, bool when = true);
  void Hide(std::initializer_list<const char*> controls, bool when = true);
  void Lock(std::initializer_list<const char*> controls, bool when = true);
  HeaderControls Take() { return std::move(controls_); }

 private:
  HeaderControls controls_;
};

// The invoice is locked: approved, partly approved, void or read-only, or its period is
// closed for A/P.
bool HeaderLocked(const HeaderFacts& facts);
// The terms of payment may not be changed: "Restrict TOP" held by a non-supervisor.
bool TermsRestricted(const HeaderFacts& facts);

// The state of the form's controls for the facts: the document's rules (the locked or
// open state, the order, advance-allocation, tax-field, terms and focus rules, the Advance
// Allocation and Approve buttons' rules) and then
// the rights, a missing right marking its controls and a "Restrict" right held by a
// non-supervisor restricting its own.
HeaderControls HeaderControlState(const HeaderFacts& facts);

}  // namespace torva
