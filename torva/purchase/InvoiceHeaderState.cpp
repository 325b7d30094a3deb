#include "torva/purchase/InvoiceHeaderState.h"

#include <initializer_list>

namespace torva {
namespace {

namespace right = header_right;

// The controls whose state follows the rules; each starts shown, enabled and editable.
constexpr const char* kGoverned[] = {
    "?Insert", "?Change", "?Delete", "?List", "?GroupTaxCalc", "?RPT:TaxCalc", "?GroupExt",
    "?GroupExtra", "?RPT:EntityID:Prompt", "?RPT:EntityID", "?LOC:EntityDesc",
    "?LOC:ImmediateApprove", "?RPT:TrDate", "?DelTaxAdj", "?TaxAdjString", "?ChangeTaxNo",
    "?TaxCancel:Prompt", "?InvDisc", "?GroupTOP", "?RPT:TOP_ID", "?GroupExtra1", "?GroupExtra2",
    "?GroupExtra3", "?GroupExtra4", "?GroupExtra5", "?GroupExtra6", "?Insert:2", "?Change:2",
    "?Delete:2", "?AdvAlloc", "?PaymentSchedule", "?RPT:TrManualRef", "?RPT:TrManualRef2",
    "?GroupBudExc", "?RPT:BUDGETEXCEPTION", "?Tab7", "?RPT:SuppID", "?CallLookup",
    "?RPT:CurrencyID", "?RPT:XRPeriod", "?CallLookup:7", "?RPT:OrderNo", "?RPT:OrderNo:Prompt",
    "?CallLookup:3", "?RPT:ProjectID", "?RPT:ProjectID:Prompt", "?CallLookup:9",
    "?RPT:SUPPTAXTO", "?RPT:SUPPTAXTO:CL", "?RPT:STRING1", "?RPT:STRING2", "?RPT:STRING3",
    "?RPT:STRING4", "?CallLookup:2", "?CallLookup:4", "?CallLookup:5", "?CallLookup:6",
    "?RPT:NUMERIC1", "?RPT:Date1", "?RPT:TaxInvoiceNo", "?RPT:TaxInvoiceDate",
    "?RPT:XRPeriodTax", "?CallLookup:8", "?RPT:TaxSubmitDate", "?RPT:TAXDEDUCTIONSLIP",
    "?RPT:DEDUCTIONSLIPDATE", "?RPT:Note", "?LOC:TrType", "?LOC:TrType2", "?Group3", "?OK",
    "?Approve", "?List:2"};

constexpr const char* kAnalysisControls[] = {"?RPT:STRING1",  "?RPT:STRING2",  "?RPT:STRING3",
                                             "?RPT:STRING4",  "?CallLookup:2", "?CallLookup:4",
                                             "?CallLookup:5", "?CallLookup:6", "?RPT:NUMERIC1",
                                             "?RPT:Date1"};

class States : public HeaderControlStates {
 public:
  States() : HeaderControlStates(kGoverned) {}
};

bool Holds(const HeaderFacts& f, size_t position) { return (f.rights >> position) & 1; }
bool Restricted(const HeaderFacts& f, size_t position) {
  return Holds(f, position) && !f.supervisor;
}
bool Voided(const HeaderFacts& f) { return f.isVoid || f.readOnly; }
bool ClosedForAP(const HeaderFacts& f) { return f.periodAPStatus == 1 || f.periodAPStatus == 2; }

// A new invoice: the supplier, terms and currency wait for a usable type that settles no
// order; the order controls show only for a type that does.
void NewInvoice(const HeaderFacts& f, States& s) {
  bool supplierReady = f.typeUsable && !f.useOrder;
  s.Lock({"?RPT:SuppID"}, !supplierReady);
  s.Disable({"?CallLookup", "?RPT:TOP_ID", "?RPT:CurrencyID"}, !supplierReady);
  s.Disable({"?OK"}, !f.headerComplete);
  s.Disable({"?InvDisc", "?DelTaxAdj", "?PaymentSchedule"});
  s.Disable({"?LOC:ImmediateApprove"}, !f.immediateAllowed);
  bool orderShown = f.typeUsable && f.useOrder;
  s.Hide({"?RPT:OrderNo", "?RPT:OrderNo:Prompt", "?CallLookup:3"}, !orderShown);
  s.Disable({"?RPT:TaxCalc"}, orderShown);
  s.Hide({"?LOC:TrType2", "?Group3"});
}

// An existing invoice as it opens: its type, order, receivings and lock decide which of
// its fields stay fixed (the locked or open state).
void StoredInvoice(const HeaderFacts& f, States& s) {
  s.Disable({"?LOC:ImmediateApprove", "?RPT:ProjectID", "?CallLookup:9", "?LOC:TrType2"});
  s.Lock({"?RPT:ProjectID"});
  s.Hide({"?LOC:TrType"});
  s.Lock({"?RPT:SUPPTAXTO"}, f.lockedHeader);
  s.Disable({"?RPT:SUPPTAXTO:CL"}, f.lockedHeader);
  s.Hide({"?RPT:OrderNo", "?RPT:OrderNo:Prompt", "?CallLookup:3"}, !f.hasOrderNo);
  s.Lock({"?RPT:OrderNo", "?RPT:SuppID"}, f.hasOrderNo);
  s.Disable({"?CallLookup:3", "?CallLookup", "?RPT:CurrencyID", "?RPT:TaxCalc"}, f.hasOrderNo);
  s.Disable({"?RPT:TOP_ID"}, f.useOrder);
  bool fixedSupplier = f.orderLines || f.lockedHeader;
  s.Lock({"?RPT:SuppID"}, fixedSupplier);
  s.Disable({"?CallLookup", "?RPT:TaxCalc", "?RPT:CurrencyID"}, fixedSupplier);
  s.Disable({"?Insert:2", "?Delete:2", "?RPT:Note"},
            f.posted || Voided(f) || f.periodAPStatus != 0);
  bool delTaxAdj = f.foreignCurrency && f.taxCalc != "N" && f.taxAdjCreated &&
                   f.periodAPStatus == 0;
  s.Disable({"?DelTaxAdj"}, !delTaxAdj);
  s.Hide({"?TaxAdjString"}, !delTaxAdj);
  s.Disable({"?RPT:TaxInvoiceNo", "?ChangeTaxNo"}, delTaxAdj);

  if (HeaderLocked(f)) {
    s.Disable({"?RPT:EntityID", "?RPT:TrDate", "?RPT:TrManualRef", "?RPT:TrManualRef2",
               "?RPT:CurrencyID", "?RPT:SuppID", "?CallLookup", "?RPT:SUPPTAXTO",
               "?RPT:SUPPTAXTO:CL", "?RPT:TOP_ID", "?RPT:TaxCalc"});
    s.Disable({"?RPT:XRPeriod", "?CallLookup:7"}, f.allowChangeRateID == 1);
    for (const char* c : kAnalysisControls) s.Disable({c});
    s.Disable({"?GroupExtra"}, f.extraFieldAsCC);
    s.Disable({"?RPT:TaxInvoiceDate"}, f.allowApproveWithout == 0 && f.allowChangeRateID == 1);
  }
  if (f.readOnly) {
    s.Disable({"?Insert", "?Delete", "?Insert:2", "?Change:2", "?Delete:2", "?OK"});
    for (const char* c : kAnalysisControls) s.Disable({c});
  }
  // The project is kept by a type that uses one; shown read-only.
  s.Hide({"?RPT:ProjectID", "?RPT:ProjectID:Prompt", "?CallLookup:9"}, !f.useProject);
}

// The order rule and the advance-allocation rule: an invoice built from an order or
// holding advance allocations keeps its currency (and, from an order, its terms, project
// and entity).
void OrderAndAdvance(const HeaderFacts& f, States& s) {
  if (f.approved) return;
  s.Disable({"?RPT:CurrencyID", "?RPT:TOP_ID", "?RPT:ProjectID", "?RPT:EntityID"}, f.orderLines);
  if (Voided(f)) return;
  s.Disable({"?RPT:CurrencyID"}, f.advanceAllocated || f.hasOrderNo || f.linesWithOrder);
}

// The tax-field rule.
void TaxFields(const HeaderFacts& f, States& s) {
  bool adjusted = f.foreignCurrency && f.taxAdjCreated;
  bool changeable = !f.approved && !ClosedForAP(f) && !f.isVoid && !f.partlyApproved;
  if (Voided(f)) {
    s.Disable({"?RPT:TaxInvoiceNo", "?RPT:XRPeriodTax", "?CallLookup:8", "?RPT:TaxInvoiceDate"});
  } else if (f.taxCalc != "N") {
    s.Disable({"?RPT:XRPeriodTax", "?CallLookup:8"}, !f.taxInvoiceDateSet || adjusted);
    s.Disable({"?RPT:TaxInvoiceNo", "?RPT:TaxInvoiceDate"}, adjusted);
    s.Disable({"?RPT:TaxInvoiceDate"},
              !(f.allowApproveWithout != 0 || f.allowChangeRateID != 1 || changeable));
    return;
  } else {
    s.Disable({"?RPT:XRPeriodTax", "?CallLookup:8", "?RPT:TaxInvoiceNo"});
    s.Disable({"?RPT:TaxInvoiceDate"},
              !(f.allowApproveWithout == 0 && f.allowChangeRateID == 1 && changeable));
  }
  s.Disable({"?RPT:TaxSubmitDate", "?RPT:TAXDEDUCTIONSLIP", "?RPT:DEDUCTIONSLIPDATE"});
}

// The terms-of-payment rule and the focus rule; after an approval in the form, no line
// is added or taken away while anyone has approved.
void TermsAndFocus(const HeaderFacts& f, States& s) {
  bool fixed = f.orderLines || f.approved || f.partlyApproved || Voided(f);
  s.Disable({"?RPT:TOP_ID"}, TermsRestricted(f) || fixed);
  if (!TermsRestricted(f)) s.Disable({"?CallLookup"}, fixed);
  if (f.approved || f.partlyApproved) {
    s.Disable({"?RPT:EntityID", "?RPT:TaxCalc"});
    s.Disable({"?Insert", "?Delete"}, f.approvedInForm);
  } else {
    s.Disable({"?RPT:EntityID"}, !f.clearEntity);
    s.Disable({"?RPT:TaxCalc"}, f.useOrder || f.hasOrderNo || f.orderLines);
  }
}

// Advance Allocation works on a line that deducts an advance. The Approve button acts on
// the login's own row; a supervisor may also unapprove another's approved row; nobody
// acts once the invoice is void, read-only or posted or its period is not open for A/P.
void AdvanceAndApprove(const HeaderFacts& f, States& s) {
  s.Disable({"?AdvAlloc"}, !f.advanceDeduction);
  bool mayAct = f.approvalRowOwn || (f.supervisor && f.approvalRowApproved);
  s.Disable({"?Approve"},
            !mayAct || f.periodAPStatus != 0 || Voided(f) || f.posted || f.approvalsShut);
  s.Disable({"?List:2", "?Group3", "?GroupBudExc", "?RPT:BUDGETEXCEPTION"}, f.approvalsShut);
  s.Disable({"?Approve"}, f.approveGone);
  s.Hide({"?GroupBudExc"}, f.budgetBoxHidden);
}

// The whole form but Cancel, after a refused change on a partly approved invoice.
void Frozen(const HeaderFacts& f, States& s) {
  if (!f.frozen) return;
  s.Disable({"?RPT:EntityID", "?RPT:TrDate", "?RPT:TrManualRef", "?RPT:TrManualRef2",
             "?RPT:CurrencyID", "?RPT:SuppID", "?CallLookup", "?RPT:SUPPTAXTO",
             "?RPT:SUPPTAXTO:CL", "?RPT:TOP_ID", "?RPT:TaxCalc", "?List", "?Insert", "?Change",
             "?Delete", "?List:2", "?Group3", "?GroupBudExc", "?RPT:BUDGETEXCEPTION",
             "?Approve", "?OK"});
}

// The rights: a missing right hides, disables or locks its controls; a "Restrict" right
// held by a non-supervisor restricts its own.
void Rights(const HeaderFacts& f, States& s) {
  struct Mark {
    size_t position;
    std::initializer_list<const char*> controls;
  };
  const Mark hidden[] = {
      {right::kInsert, {"?Insert"}},
      {right::kChange, {"?Change"}},
      {right::kDelete, {"?Delete"}},
      {right::kEntityID, {"?RPT:EntityID:Prompt", "?RPT:EntityID", "?LOC:EntityDesc"}},
      {right::kImmediate, {"?LOC:ImmediateApprove"}},
      {right::kDelTaxAdj, {"?DelTaxAdj"}},
      {right::kChangeTaxNo, {"?ChangeTaxNo"}},
      {right::kInvDisc, {"?InvDisc"}},
      {right::kExtraField1, {"?GroupExtra1"}},
      {right::kExtraField1 + 1, {"?GroupExtra2"}},
      {right::kExtraField1 + 2, {"?GroupExtra3"}},
      {right::kExtraField1 + 3, {"?GroupExtra4"}},
      {right::kExtraField1 + 4, {"?GroupExtra5"}},
      {right::kInsertRemarks, {"?Insert:2"}},
      {right::kChangeRemarks, {"?Change:2"}},
      {right::kDeleteRemarks, {"?Delete:2"}},
      {right::kAdvanceAllocation, {"?AdvAlloc"}},
      {right::kPaymentSchedule, {"?PaymentSchedule"}},
      {right::kExtraField6, {"?GroupExtra6"}},
      {right::kRemarks, {"?Tab7"}},
  };
  for (const Mark& m : hidden) s.Hide(m.controls, !Holds(f, m.position));
  s.Disable({"?GroupTaxCalc"}, !Holds(f, right::kTaxCalc));
  s.Disable({"?GroupExt"}, !Holds(f, right::kExtraField));
  bool dateFixed = !Holds(f, right::kTrDate) && (!f.inserting || f.enforceServerDate);
  s.Lock({"?RPT:TrDate"}, dateFixed);
  s.Hide({"?GroupTOP"}, TermsRestricted(f));
  s.Lock({"?RPT:TrManualRef2"}, Restricted(f, right::kRestrictOtherRef));
  s.Hide({"?GroupBudExc"}, Restricted(f, right::kRestrictBudgetExp));
  // A budget exception already granted is shown and kept.
  s.Disable({"?RPT:BUDGETEXCEPTION"}, !f.inserting && f.budgetException);
}

}  // namespace

bool HeaderLocked(const HeaderFacts& f) {
  return f.approved || ClosedForAP(f) || Voided(f) || f.partlyApproved;
}

HeaderControlStates::HeaderControlStates(std::span<const char* const> governed) {
  for (const char* control : governed) controls_[control] = {};
}

void HeaderControlStates::Disable(std::initializer_list<const char*> controls, bool when) {
  for (const char* c : controls) controls_[c].disabled |= when;
}

void HeaderControlStates::Hide(std::initializer_list<const char*> controls, bool when) {
  for (const char* c : controls) controls_[c].hidden |= when;
}

void HeaderControlStates::Lock(std::initializer_list<const char*> controls, bool when) {
  for (const char* c : controls) controls_[c].readOnly |= when;
}

std::string_view ApproveButtonText(bool rowApproved) {
  return rowApproved ? "Unapprove" : "Approve";
}

bool TermsRestricted(const HeaderFacts& f) { return Restricted(f, right::kRestrictTOP); }

HeaderControls HeaderControlState(const HeaderFacts& f) {
  States s;
  if (f.inserting) {
    NewInvoice(f, s);
    s.Hide({"?RPT:ProjectID", "?RPT:ProjectID:Prompt", "?CallLookup:9"},
           !(f.typeUsable && f.useProject));
  } else {
    StoredInvoice(f, s);
  }
  s.Disable({"?List", "?Insert", "?Change", "?Delete"}, f.itemsShut);
  s.Disable({"?OK"}, f.okShut);
  s.Disable({"?Insert", "?Change", "?Delete"}, f.itemButtonsShut);
  s.Hide({"?TaxCancel:Prompt"}, !f.taxCancel);
  s.Disable({"?ChangeTaxNo"}, f.taxCancel || !f.taxInvoiceNoSet);
  OrderAndAdvance(f, s);
  TaxFields(f, s);
  TermsAndFocus(f, s);
  AdvanceAndApprove(f, s);
  Frozen(f, s);
  Rights(f, s);
  return s.Take();
}

}  // namespace torva
