#include "torva/adjustment/AdjustmentFormState.h"

#include <initializer_list>

namespace torva {
namespace {

// The controls whose state follows the rules; each starts shown, enabled and editable.
constexpr const char* kGoverned[] = {
    "?RPT:TrDate", "?TrTypeStr", "?TrTypeStr2", "?RPT:TrNo", "?RPT:XRPeriod", "?CallLookup:2",
    "?RPT:TrManualRef", "?RPT:TrManualRef2", "?RPT:TOP_days", "?RPT:XRPeriodTax",
    "?CallLookup:3", "?GroupTaxCalc", "?RPT:TaxCalc", "?RPT:SuppID", "?CallLookup",
    "?RPT:CurrencyID", "?GroupCode", "?LOC:Code", "?CallLookup:5", "?TaxGroup",
    "?RPT:TaxInvoiceNo", "?RPT:TaxInvoiceDate", "?RPT:TaxSubmitDate", "?RPT:TAXDEDUCTIONSLIP",
    "?RPT:DEDUCTIONSLIPDATE", "?RPT:Note", "?RPT:EntryTime_DATE", "?RPT:EntryTime_TIME",
    "?RPT:Added_by", "?RPT:Changed_by", "?GroupExt", "?GroupExtra", "?GroupExtra1",
    "?GroupExtra2", "?GroupExtra3", "?GroupExtra4", "?GroupExtra5", "?GroupExtra6",
    "?RPT:STRING1", "?RPT:STRING2", "?RPT:STRING3", "?RPT:STRING4", "?CallLookup:4",
    "?CallLookup:6", "?CallLookup:7", "?CallLookup:8", "?RPT:NUMERIC1", "?RPT:Date1", "?Tab6",
    "?Insert", "?Change", "?Delete", "?ApprovalGroup", "?Approve", "?RPT:EntityID:Prompt",
    "?RPT:EntityID", "?LOC:EntityDesc", "?RPT:Taxable", "?RPT:Tax", "?RPT:NetAmt",
    "?PaymentSchedule", "?GroupCC", "?CC", "?ChgAmount", "?LOC:ImmediateApprove", "?OK",
    "?Payment", "?NewSchedule", "?LOC:Adjust2Other", "?ToSupplierID:Prompt", "?RPT:CustSellTo",
    "?ToSupplierID:CL", "?LOC:SuppDesc", "?CrAdjustType:Prompt", "?LOC:ToCrTypeStr"};

constexpr const char* kCoupleControls[] = {"?ToSupplierID:Prompt", "?RPT:CustSellTo",
                                           "?ToSupplierID:CL",     "?LOC:SuppDesc",
                                           "?CrAdjustType:Prompt", "?LOC:ToCrTypeStr"};

constexpr const char* kAnalysisEntries[] = {"?RPT:STRING1",  "?RPT:STRING2",  "?RPT:STRING3",
                                            "?RPT:STRING4",  "?CallLookup:4", "?CallLookup:6",
                                            "?CallLookup:7", "?CallLookup:8", "?RPT:NUMERIC1"};

class States : public HeaderControlStates {
 public:
  States() : HeaderControlStates(kGoverned) {}
};

bool ApprovedAny(const AdjustmentFacts& f) { return f.approved || f.approvedByRows; }
bool PeriodClosed(const AdjustmentFacts& f) { return f.periodAPStatus != 0; }
bool StrictRates(const AdjustmentFacts& f) {
  return f.allowApproveWithout == 0 && f.allowChangeRateID == 1;
}
bool StoresNothing(const AdjustmentFacts& f) { return f.readOnly || f.viewing; }

// The fields a locked document keeps.
void LockedDocument(const AdjustmentFacts& f, States& s) {
  s.Disable({"?RPT:TrDate", "?RPT:SuppID", "?CallLookup", "?RPT:TOP_days", "?RPT:TrManualRef",
             "?RPT:TrManualRef2", "?RPT:Taxable", "?RPT:NetAmt", "?RPT:CurrencyID",
             "?RPT:EntityID", "?RPT:Added_by", "?RPT:Changed_by", "?GroupTaxCalc",
             "?RPT:TaxCalc", "?RPT:Date1"});
  for (const char* c : kAnalysisEntries) s.Disable({c});
  s.Disable({"?GroupExtra"}, f.extraFieldAsCC);
  s.Disable({"?RPT:TaxInvoiceDate"}, StrictRates(f));
}

// Which amount is typed: the taxable for "N" and "E", the net for "I", neither before a
// contra account is chosen nor on an approved document; the tax never.
void Amounts(const AdjustmentFacts& f, States& s) {
  s.Disable({"?RPT:Tax"});
  bool open = f.contraSet && !ApprovedAny(f) && !AdjustmentLocked(f);
  s.Disable({"?RPT:Taxable"}, !open || f.taxCalc == "I");
  s.Disable({"?RPT:NetAmt"}, !open || f.taxCalc != "I");
}

// The tax-invoice fields follow the tax method; in strict rate mode the tax invoice date
// chooses the allowed rate period, so it stays usable on an open document.
void TaxFields(const AdjustmentFacts& f, States& s) {
  bool taxed = f.taxCalc == "E" || f.taxCalc == "I";
  bool closedOrLocked = AdjustmentLocked(f) || PeriodClosed(f);
  s.Disable({"?RPT:TaxInvoiceNo", "?RPT:TaxSubmitDate", "?RPT:TAXDEDUCTIONSLIP",
             "?RPT:DEDUCTIONSLIPDATE"},
            !taxed);
  bool dateUsable = taxed ? !(StrictRates(f) && closedOrLocked) : StrictRates(f) && !closedOrLocked;
  s.Disable({"?RPT:TaxInvoiceDate"}, !dateUsable);
}

void NewDocument(const AdjustmentFacts& f, States& s) {
  s.Hide({"?ChgAmount", "?TrTypeStr2", "?ApprovalGroup"});
  s.Disable({"?ChgAmount", "?PaymentSchedule"});
  s.Disable({"?LOC:ImmediateApprove"}, !f.immediateAllowed);
  s.Lock({"?RPT:TrNo"}, !f.manualNumbering);
  s.Disable({"?RPT:TrNo"}, !f.manualNumbering);
}

void StoredDocument(const AdjustmentFacts& f, States& s) {
  s.Hide({"?TrTypeStr"});
  s.Disable({"?TrTypeStr", "?TrTypeStr2", "?RPT:TrNo", "?LOC:ImmediateApprove"});
  s.Disable({"?Insert", "?Delete", "?RPT:Note"}, f.posted || f.isVoid || PeriodClosed(f));
  // "&Change Amount" serves a tax-adjustment document that is not posted.
  s.Hide({"?ChgAmount"}, !f.taxAdjustment);
  s.Disable({"?ChgAmount"}, !f.taxAdjustment || f.posted);
}

// A document that allocates keeps its supplier, currency and tax method while allocations
// stand; they give its amount under copy-allocation, and once "Invoice to Pay..." has
// returned with allocations neither amount is typed.
void Allocation(const AdjustmentFacts& f, States& s) {
  if (!f.allocates) return;
  s.Disable({"?Payment"}, !f.invoiceToPayReady || StoresNothing(f));
  s.Disable({"?RPT:SuppID", "?CallLookup", "?RPT:CurrencyID", "?GroupTaxCalc", "?RPT:TaxCalc"},
            f.allocated);
  s.Disable({"?RPT:Taxable", "?RPT:NetAmt"}, f.copyAllocation || f.allocationLocksAmounts);
}

// The couple request: its controls show while the document goes to another supplier,
// whose links are written elsewhere, so the references wait; the schedule of the couple
// follows a complete request; an approved document keeps its request.
void Couple(const AdjustmentFacts& f, States& s) {
  for (const char* c : kCoupleControls) s.Hide({c}, !f.adjustToOther);
  s.Disable({"?RPT:TrManualRef", "?RPT:TrManualRef2"}, f.adjustToOther);
  s.Disable({"?NewSchedule"}, !f.adjustToOther || !f.coupleComplete || StoresNothing(f));
  s.Disable({"?LOC:Adjust2Other", "?RPT:CustSellTo", "?ToSupplierID:CL", "?LOC:ToCrTypeStr"},
            AdjustmentLocked(f));
}

void ApproveButton(const AdjustmentFacts& f, States& s) {
  bool mayAct = f.approvalRow && (f.approvalRowOwn || (f.supervisor && f.approvalRowApproved));
  s.Disable({"?Approve"}, !mayAct || PeriodClosed(f) || f.isVoid || f.posted ||
                              StoresNothing(f) || f.inserting);
}

void Rights(const AdjustmentFacts& f, States& s) {
  const AdjustmentRights& r = f.rights;
  s.Hide({"?PaymentSchedule"}, !r.paymentSchedule);
  s.Disable({"?GroupExt"}, !r.extraField);
  s.Hide({"?RPT:EntityID", "?RPT:EntityID:Prompt", "?LOC:EntityDesc"}, !r.entityID);
  s.Hide({"?LOC:ImmediateApprove"}, !r.immediate);
  // Without the date right the date is the server's, unless a new document may be dated
  // by hand while the company does not enforce the server date.
  s.Lock({"?RPT:TrDate"}, !r.trDate && !(f.inserting && !f.enforceServerDate));
  s.Disable({"?GroupCode"}, !r.chgApprove);
  s.Disable({"?TaxGroup"}, !r.tax);
  s.Hide({"?ChgAmount"}, !r.chgTaxAdj || !r.changeAmount);
  const char* groups[] = {"?GroupExtra1", "?GroupExtra2", "?GroupExtra3",
                          "?GroupExtra4", "?GroupExtra5", "?GroupExtra6"};
  for (size_t k = 0; k < 6; ++k) s.Hide({groups[k]}, !r.extraFields[k]);
  s.Hide({"?GroupCC"}, !r.costCenter);
  s.Hide({"?Insert"}, !r.insertRemarks);
  s.Hide({"?Change"}, !r.changeRemarks);
  s.Hide({"?Delete"}, !r.deleteRemarks);
  s.Disable({"?GroupTaxCalc"}, !r.taxCalc);
  s.Hide({"?Tab6"}, !r.remarks);
  s.Hide({"?Payment"}, !r.invToPay);
  s.Hide({"?NewSchedule"}, !r.newSchedule);
}

}  // namespace

bool AdjustmentLocked(const AdjustmentFacts& f) {
  return ApprovedAny(f) || f.isVoid || f.readOnly;
}

bool ContraEditable(const AdjustmentFacts& f) {
  if (f.isVoid || f.readOnly || f.viewing || f.posted || PeriodClosed(f) || f.taxAdjustment ||
      (f.coupleTransaction && f.approved)) {
    return false;
  }
  return f.rights.chgApprove || !ApprovedAny(f);
}

HeaderControls AdjustmentControlState(const AdjustmentFacts& f) {
  States s;
  if (f.inserting) {
    NewDocument(f, s);
  } else {
    StoredDocument(f, s);
  }
  if (AdjustmentLocked(f)) LockedDocument(f, s);
  // The rate period is typed only where the company lets it be changed.
  s.Disable({"?RPT:XRPeriod", "?CallLookup:2"},
            f.rateIDFree ? StoresNothing(f) : f.allowChangeRateID != 1 || AdjustmentLocked(f));
  s.Disable({"?RPT:CurrencyID"}, f.contraSet && f.contraFixedCurrency);
  s.Disable({"?RPT:EntityID"}, !f.clearEntity);
  s.Lock({"?RPT:EntryTime_DATE", "?RPT:EntryTime_TIME", "?RPT:Added_by", "?RPT:Changed_by"});
  s.Disable({"?LOC:Code", "?CallLookup:5"}, !ContraEditable(f));
  s.Disable({"?CC"}, !f.accountHasCostCentres || f.taxableZero);
  Amounts(f, s);
  Allocation(f, s);
  Couple(f, s);
  TaxFields(f, s);
  ApproveButton(f, s);
  s.Disable({"?OK"}, f.okShut || StoresNothing(f));
  if (StoresNothing(f)) {
    s.Disable({"?PaymentSchedule", "?ChgAmount", "?Insert", "?Change", "?Delete",
               "?RPT:XRPeriodTax", "?CallLookup:3"});
  }
  Rights(f, s);
  return s.Take();
}

}  // namespace torva
