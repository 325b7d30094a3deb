#include "torva/returns/form/PurchaseReturnFormState.h"

namespace torva {
namespace {

// The controls whose state follows the rules; each starts shown, enabled and editable.
constexpr const char* kGoverned[] = {
    "?RPT:TrDate", "?TrTypeStr", "?RPT:TrNo", "?RPT:XRPeriod", "?CallLookup:2",
    "?RPT:TrManualRef", "?RPT:TrManualRef2", "?RPT:TOP_days", "?RPT:SuppID", "?CallLookup",
    "?RPT:CurrencyID", "?RPT:EntityID", "?RPT:TaxCalc", "?RPT:XRPeriodTax", "?CallLookup:3",
    "?TaxGroup", "?RPT:TaxInvoiceNo", "?RPT:TaxInvoiceDate", "?RPT:TaxSubmitDate",
    "?RPT:TAXDEDUCTIONSLIP", "?RPT:DEDUCTIONSLIPDATE", "?RPT:ProjectID", "?CallLookup:8",
    "?RPT:FromInvoiceNo", "?CallLookup:9", "?LOC:InvXRPerTax:Prompt", "?LOC:InvXRPerTax",
    "?DelTaxAdj", "?TaxAdjString", "?RPT:Note", "?GroupExt", "?GroupExtra", "?GroupExtra1",
    "?GroupExtra2", "?GroupExtra3", "?GroupExtra4", "?GroupExtra5", "?GroupExtra6",
    "?RPT:STRING1", "?RPT:STRING2", "?RPT:STRING3", "?RPT:STRING4", "?CallLookup:4",
    "?CallLookup:5", "?CallLookup:6", "?CallLookup:7", "?RPT:NUMERIC1", "?RPT:Date1", "?Tab6",
    "?Insert", "?Change", "?Delete", "?ApprovalGroup", "?Approve", "?RPT:Taxable", "?RPT:Tax",
    "?RPT:NetAmt", "?Button10", "?Payment", "?OK"};

// The extra-field entries with their lookup buttons.
constexpr const char* kExtraEntries[] = {"?RPT:STRING1",  "?RPT:STRING2",  "?RPT:STRING3",
                                         "?RPT:STRING4",  "?CallLookup:4", "?CallLookup:5",
                                         "?CallLookup:6", "?CallLookup:7", "?RPT:NUMERIC1",
                                         "?RPT:Date1"};

class States : public HeaderControlStates {
 public:
  States() : HeaderControlStates(kGoverned) {}
};

bool PeriodClosed(const ReturnFacts& f) { return f.periodAPStatus != 0; }
// Void as stored, or shown read-only, which takes a void return's locks.
bool VoidOrReadOnly(const ReturnFacts& f) { return f.isVoid || f.readOnly; }

constexpr const char* kMadeElsewhere[] = {
    "?RPT:TrDate",   "?RPT:SuppID",   "?CallLookup",     "?RPT:TrManualRef2", "?RPT:TaxCalc",
    "?CallLookup:8", "?RPT:Taxable",  "?RPT:CurrencyID", "?RPT:EntityID",     "?RPT:ProjectID",
    "?RPT:XRPeriod", "?RPT:TOP_days", "?RPT:Tax",        "?RPT:NetAmt"};

// What the return was made with stays as the return invoicing made it: the form shows it.
void MadeElsewhere(States& s) {
  for (const char* c : kMadeElsewhere) s.Disable({c});
}

// A new return takes its type from the drop and its number, for a type numbered by hand,
// from the clerk; it has no approval rows or tax adjustments yet.
void NewReturn(const ReturnFacts& f, States& s) {
  s.Disable({"?RPT:TrNo"}, !f.manualNumbering);
  s.Hide({"?ApprovalGroup", "?DelTaxAdj", "?TaxAdjString", "?LOC:InvXRPerTax:Prompt",
          "?LOC:InvXRPerTax"});
  s.Disable({"?Approve", "?DelTaxAdj"});
}

// A stored return keeps its type and number; its tax adjustments are deleted from here
// only for a foreign-currency return with tax while the period is open, and they lock the
// invoice it returns against.
void StoredReturn(const ReturnFacts& f, States& s) {
  s.Disable({"?TrTypeStr", "?RPT:TrNo"});
  bool deletable = f.foreignCurrency && f.taxCalc != "N" && f.taxAdjCreated && !PeriodClosed(f);
  s.Disable({"?DelTaxAdj"}, !deletable);
  s.Hide({"?TaxAdjString"}, !deletable);
  bool invoiceRate = f.taxAdjCreated || (f.foreignCurrency && f.taxCalc != "N");
  s.Hide({"?LOC:InvXRPerTax:Prompt", "?LOC:InvXRPerTax"}, !invoiceRate);
  s.Disable({"?RPT:FromInvoiceNo", "?CallLookup:9"}, f.taxAdjCreated || PeriodClosed(f));
}

// The tax-invoice fields follow the tax method; a tax rate ID waits for the tax invoice
// date, and tax adjustments keep the number, and for a foreign currency the date and the
// tax rate ID, they were made for.
void TaxFields(const ReturnFacts& f, States& s) {
  if (f.taxCalc != "E" && f.taxCalc != "I") s.Disable({"?RPT:XRPeriodTax", "?CallLookup:3"});
  if (f.taxCalc == "N") {
    s.Disable({"?RPT:XRPeriodTax", "?CallLookup:3", "?RPT:TaxInvoiceNo", "?RPT:TaxInvoiceDate",
               "?RPT:TaxSubmitDate", "?RPT:TAXDEDUCTIONSLIP", "?RPT:DEDUCTIONSLIPDATE"});
    return;
  }
  bool foreignAdjusted = f.foreignCurrency && f.taxAdjCreated;
  s.Disable({"?RPT:XRPeriodTax", "?CallLookup:3"}, !f.taxInvoiceDated || foreignAdjusted);
  s.Disable({"?RPT:TaxInvoiceNo"}, f.taxAdjCreated);
  s.Disable({"?RPT:TaxInvoiceDate"}, foreignAdjusted);
}

// An approved or void return keeps its references and extra fields; a posted or void one,
// or one in a closed period, its note and its remarks.
void Locks(const ReturnFacts& f, States& s) {
  if (ReturnLocked(f)) {
    s.Disable({"?RPT:TrManualRef"});
    for (const char* c : kExtraEntries) s.Disable({c});
    s.Disable({"?GroupExtra"}, f.extraFieldAsCC);
  }
  s.Disable({"?Insert", "?Delete", "?RPT:Note"}, f.posted || VoidOrReadOnly(f) || PeriodClosed(f));
}

// The login acts on its own row, a supervisor also unapproves another's, while the return
// is open, unposted and not void.
void ApproveButton(const ReturnFacts& f, States& s) {
  bool mayAct = f.approvalRow && (f.approvalRowOwn || (f.supervisor && f.approvalRowApproved));
  s.Disable({"?Approve"}, !mayAct || PeriodClosed(f) || VoidOrReadOnly(f) || f.posted ||
                              f.viewing || f.inserting);
}

// Read-only, nothing the form does may store: no completing, approving, allocating,
// deleting of tax adjustments or remarks.
void StoresNothing(const ReturnFacts& f, States& s) {
  if (!f.readOnly) return;
  s.Disable({"?OK", "?Approve", "?Payment", "?DelTaxAdj", "?Insert", "?Change", "?Delete"});
}

void Rights(const ReturnFacts& f, States& s) {
  const ReturnRights& r = f.rights;
  s.Hide({"?Payment"}, !r.invToPay);
  s.Disable({"?GroupExt"}, !r.extraField);
  s.Disable({"?TaxGroup"}, !r.tax);
  s.Hide({"?DelTaxAdj"}, !r.delTaxAdj);
  const char* groups[] = {"?GroupExtra1", "?GroupExtra2", "?GroupExtra3",
                          "?GroupExtra4", "?GroupExtra5", "?GroupExtra6"};
  for (size_t k = 0; k < 6; ++k) s.Hide({groups[k]}, !r.extraFields[k]);
  s.Lock({"?RPT:TrDate"}, !r.trDate);
  s.Hide({"?Insert"}, !r.insertRemarks);
  s.Hide({"?Change"}, !r.changeRemarks);
  s.Hide({"?Delete"}, !r.deleteRemarks);
  s.Hide({"?Button10"}, !r.details);
  s.Hide({"?Tab6"}, !r.remarks);
}

}  // namespace

std::span<const char* const> ReturnControlsShownOnly() {
  return kMadeElsewhere;
}

bool ReturnLocked(const ReturnFacts& f) {
  return f.approved || f.approvedByRows || VoidOrReadOnly(f);
}

bool ReturnStoresNothing(const ReturnFacts& f) { return f.readOnly || f.viewing; }

HeaderControls ReturnControlState(const ReturnFacts& f) {
  States s;
  MadeElsewhere(s);
  if (f.inserting) {
    NewReturn(f, s);
  } else {
    StoredReturn(f, s);
  }
  TaxFields(f, s);
  Locks(f, s);
  ApproveButton(f, s);
  s.Disable({"?OK"}, (f.rateMissing || f.okShut) && !f.viewing);
  StoresNothing(f, s);
  Rights(f, s);
  return s.Take();
}

}  // namespace torva
