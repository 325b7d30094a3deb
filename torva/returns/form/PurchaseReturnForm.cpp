#include "torva/returns/form/PurchaseReturnForm.h"

#include <string>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/quarn/GETDETAILAPPROVED.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlFailure.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/quarn/windows/QuarnWindows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DocumentContext.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/frame/NewNumbers.h"
#include "torva/frame/ReadByKey.h"
#include "torva/frame/StoredMarks.h"
#include "torva/frame/UnsavedEditsRefusal.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/posting/ApprovalChain.h"
#include "torva/purchase/ApprovalRebuild.h"
#include "torva/purchase/HeaderExtraFields.h"
#include "torva/purchase/HeaderFormFacts.h"
#include "torva/purchase/HeaderFormParts.h"
#include "torva/purchase/InvoiceFormSupport.h"
#include "torva/purchase/RatePeriods.h"
#include "torva/purchase/TaxAdjustmentDeletion.h"
#include "torva/purchase/TaxDateLimit.h"
#include "torva/settings/SupplierGroups.h"

namespace torva {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::RPT;

namespace {

using Step = InvoiceApprovalStep;

constexpr core::SHORT kReturnCode = 2;
// The lists inside the form, in the order of its profile.
constexpr size_t kApprovalList = 0;
// The form's lookups by number.
constexpr int kRateLookup = 1, kSupplierLookup = 2, kTaxRateLookup = 3, kProjectLookup = 4,
              kInvoiceLookup = 5, kFirstExtraLookup = 6;

// The Approve button's checks, in their order: the order of approvers, the extra fields
// the return demands and those that stand for cost centres, the allocation, the number.
// Approving ticks the approval row only: the header is never written by it.
const InvoiceApprovalProfile kButtonApproval{Step::ApproverOrder, Step::RequiredAnalysis,
                                             Step::FormAnalysisCostCentres, Step::Allocated,
                                             Step::Numbered};

// The extra fields' lookup buttons, by field, and their place in the window.
constexpr const char* kExtraButtons[] = {"?CallLookup:4", "?CallLookup:5", "?CallLookup:6",
                                         "?CallLookup:7"};
const HeaderExtraFieldLayout kExtraLayout{
    .tab = "?Tab5",
    .lookupButtons = {kExtraButtons[0], kExtraButtons[1], kExtraButtons[2], kExtraButtons[3]},
    .descriptionPrefix = "?LOC:ExtraDesc",
    .descriptionSuffix = "",
    .headerTransaction = "Purchase Return Invoice",
    .projection = "1"};

using invoice_form::Found;
using invoice_form::Quoted;
using invoice_form::ReadType;
using invoice_form::Setting;

std::string Site() { return Quoted(RPT().SiteID.View()); }
std::string Number() { return Quoted(RPT().TrNo.View()); }

bool ReadRatePeriod(core::LONG period) {
  quarn::PXX3() = {};
  quarn::PXX3().XRPeriod = period;
  if (period != 0 && Found("PXXRPERIOD", "PXX3:KEY1")) return true;
  quarn::PXX3() = {};
  return false;
}

bool ReadTaxRatePeriod(core::LONG period) {
  quarn::PTAX() = {};
  quarn::PTAX().XRPeriod = period;
  if (period != 0 && Found("PXXRPERIODTAX", "PTAX:KEY1")) return true;
  quarn::PTAX() = {};
  return false;
}

core::CSTRING<81>& ExtraValue(int field) {
  core::CSTRING<81>* values[] = {&RPT().STRING1, &RPT().STRING2, &RPT().STRING3, &RPT().STRING4};
  return *values[field];
}

}  // namespace

PurchaseReturnForm::PurchaseReturnForm(const FormProfile& profile, runtime::Window& window,
                                       core::SHORT parameter)
    : FormWindow(profile, window), parameter_(parameter) {
  window.Bind("LOC:TrTypeStr", trTypeDesc_);
  window.Bind("LOC:EntityDesc", entityDesc_);
  window.Bind("LOC:InvXRPerTax", invoiceTaxPeriod_);
  window.Bind("LOC:ApprovalSetDesc", approvalSetDesc_);
  window.Bind("LOC:SequentialText", sequentialText_);
  window.Bind("LOC:PartialText", partialText_);
  for (size_t k = 0; k < extraDesc_.size(); ++k) {
    window.Bind("LOC:ExtraDesc" + std::to_string(k + 1), extraDesc_[k]);
  }
  clearEntity_ = invoice_form::SettingNumber("UseClearEntityOnTRType_", "0");
  BindName("Loc:ClearEntity", &clearEntity_);
  BindName("Glo:CurrentLogin", &quarn::GLO_CurrentLogin());
  BindName("Glo:CurrentSiteID", &quarn::GLO_CurrentSiteID());
  BindName("Glo:Entity1", &quarn::GLO_Entity1());
  BindName("Glo:Entity2", &quarn::GLO_Entity2());
  BindName("RPT:TRType", &RPT().TrType);
}

// A new return: the login's site and period, the return list's type, the entry stamps.
// What it returns (supplier, currency, amounts) comes from the return invoicing.
void PurchaseReturnForm::PrimeFields() {
  quarn::RPTransHdr& h = RPT();
  h.SiteID = quarn::GLO_CurrentSiteID().View();
  h.PeriodID = quarn::GLO_CurrentPeriod();
  h.TransCode = kReturnCode;
  h.TrType = quarn::GLO_RPTRType().View();
  h.Added_by = quarn::GLO_CurrentLogin().Clipped();
  h.EntryTime_DATE = core::Date::Today();
  h.EntryTime_TIME = core::Time::Now();
  FormWindow::PrimeFields();
}

// An approved return is not deleted.
int PurchaseReturnForm::PrimeUpdate() {
  if (request == runtime::kDeleteRecord &&
      (RPT().Approved == 1 || quarn::GETDETAILAPPROVED(RPT().SiteID.View(), RPT().Sys, "RP") == 1)) {
    runtime::Message("Cannot delete Approved record", "Warning", runtime::icon::kHand);
    response = runtime::kRequestCancelled;
    return kNotify;
  }
  return FormWindow::PrimeUpdate();
}

int PurchaseReturnForm::OpenedForm() {
  runtime::Window& w = Window();
  readOnly_ = request == runtime::kChangeRecord && parameter_ == 1;
  if (readOnly_) insertAction = changeAction = deleteAction = 0;
  extraFieldAsCC_ = Setting("PR_ExtraFieldAsCC", "0") != "0";
  std::string price = quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
  for (const char* amount : {"?RPT:Taxable", "?RPT:Tax", "?RPT:NetAmt"}) {
    w[amount].SetPicture(price);
  }
  madeEntity_ = RPT().EntityID.View();
  madeCurrency_ = RPT().CurrencyID.View();
  madeTaxCalc_ = RPT().TaxCalc.View();
  ReadPeriod();
  if (request == runtime::kInsertRecord) {
    manualNumbering_ = ReadType(RPT().TrType.View()) && quarn::RPT1().Numbering.Clipped() == "1";
  } else {
    OpenStoredReturn();
  }
  std::optional<core::REAL> rate = PeriodRate(RPT().XRPeriod, RPT().CurrencyID.View());
  documentRate_ = rate.value_or(0);
  rateMissing_ = !rate;
  if (rate && (request != runtime::kChangeRecord || RPT().Approved == 1)) {
    w.Select(Control("?RPT:XRPeriod"));
  }
  hiddenByForm_ = ShowHeaderExtraFields(w, kExtraLayout);
  ShowDescriptions();
  w["?List"].SetIconName(1, "~Yes3.ico");
  // A new return offers the return types the login may use; a stored one keeps its own.
  if (request == runtime::kInsertRecord) {
    DropList(1).SetFilter(
        "RPT1:TransCode=2 and RPU:LoginID=Glo:CurrentLogin and RPT1:SiteID=Glo:CurrentSiteID and "
        "((RPT1:EntityID>=Glo:Entity1 and RPT1:EntityID<=Glo:Entity2) or (Loc:ClearEntity=1 and "
        "RPT1:EntityID=''))");
  } else {
    DropList(1).SetFilter(
        "RPT1:TransCode=2 and RPU:LoginID=Glo:CurrentLogin and RPT1:TRType = RPT:TRType");
    savedInvoiceNo_ = RPT().FromInvoiceNo.View();
  }
  SetDocumentContext(kReturnCode, RPT());
  trTypeDesc_ = ReadType(RPT().TrType.View()) ? quarn::RPT1().Description.View() : "";
  RefreshRecords();
  ApplyState();
  // Disabled to show only, never for a missing right: the events the form's rules post to
  // them (the supplier's lookup and back, for one) are still taken.
  for (const char* shown : ReturnControlsShownOnly()) {
    if (runtime::Control* c = w.Find(shown)) c->SetAcceptsWhileDisabled(true);
  }
  w.Display();
  return kBenign;
}

// A stored return: its rate periods and project shown, the change stamped, the invoice's
// tax rate period, the tax-field rule, the approval characteristics.
void PurchaseReturnForm::OpenStoredReturn() {
  quarn::RPTransHdr& h = RPT();
  ReadRatePeriod(h.XRPeriod);
  ReadTaxRatePeriod(h.XRPeriodTax);
  savedTaxInvoiceDate_ = h.TaxInvoiceDate;
  if (request == runtime::kChangeRecord && !readOnly_) {
    h.Changed_by = quarn::GLO_CurrentLogin().Clipped();
  }
  quarn::PXP2() = {};
  quarn::PXP2().ProjectID = h.ProjectID.View();
  if (h.ProjectID.IsBlank() || !Found("PXPROJECTS", "PXP2:KEY1")) quarn::PXP2() = {};
  quarn::RPTransHdr& invoice = quarn::RPT5();
  invoice = {};
  invoice.TrNo = h.FromInvoiceNo.View();
  invoiceTaxPeriod_ =
      !h.FromInvoiceNo.IsBlank() && Found("RPTRANSHDR2", "RPT5:NO_") ? invoice.XRPeriodTax : 0;
  if (request == runtime::kChangeRecord && !readOnly_) ApplyTaxRule();
  approvedByRows_ = quarn::GETDETAILAPPROVED(h.SiteID.View(), h.Sys, "RP") == 1;
  if (request == runtime::kChangeRecord) ReadApprovalCharacteristics();
}

void PurchaseReturnForm::ReadApprovalCharacteristics() {
  if (!ReadType(RPT().TrType.View())) return;
  ApprovalChain chain = ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys);
  const GoverningRow& row = chain.Governing();
  if (row.key != 0) {
    sequentialText_ = row.SequenceLabel();
    partialText_ = row.PartialLabel();
  }
  quarn::PXA() = {};
  quarn::PXA().AppSetID = quarn::RPT1().AppSetID.View();
  if (Found("PXAPPROVALSET", "PXA:KEY1")) approvalSetDesc_ = quarn::PXA().Description.View();
}

void PurchaseReturnForm::ReadPeriod() { periodAPStatus_ = ReadCurrentPeriodStatus(); }

void PurchaseReturnForm::ShowDescriptions() {
  HeaderDescriptions d = ReadHeaderDescriptions();
  for (size_t k = 0; k < extraDesc_.size(); ++k) extraDesc_[k] = d.analysis[k];
  entityDesc_ = d.entity;
}

// The records the window shows beside the return, read again whenever it refreshes. The
// type drop's text is the drop's own: a choice not yet taken stays in it.
void PurchaseReturnForm::RefreshRecords() {
  ReadType(RPT().TrType.View());
  quarn::APS4() = {};
  quarn::APS4().SuppID = RPT().SuppID.View();
  if (RPT().SuppID.IsBlank() || !Found("APSUPPLIER", "APS4:KEY1")) quarn::APS4() = {};
}

void PurchaseReturnForm::Reset(bool force) {
  if (Window().IsOpen() && !Window().AcceptAll()) RefreshRecords();
  FormWindow::Reset(force);
}

// A stored return's entity, currency and tax method are shown here, never edited: their
// drop lists, which offer only the login's entities and the known currencies, leave them
// as the return was opened with them, whatever they can show. A new one has them as it
// was primed and as its type gives the entity.
void PurchaseReturnForm::Update() {
  FormWindow::Update();
  if (request == runtime::kInsertRecord) return;
  quarn::RPTransHdr& h = RPT();
  h.EntityID = madeEntity_.View();
  h.CurrencyID = madeCurrency_.View();
  h.TaxCalc = madeTaxCalc_.View();
}

ReturnFacts PurchaseReturnForm::Facts() {
  const quarn::RPTransHdr& h = RPT();
  ReturnFacts f;
  ReturnRights& r = f.rights;
  r.invToPay = Held("InvToPay");
  r.extraField = Held("ExtraField");
  r.tax = Held("Tax");
  r.delTaxAdj = Held("DelTaxAdj");
  for (size_t k = 0; k < 6; ++k) r.extraFields[k] = Held("ExtraField" + std::to_string(k + 1));
  r.trDate = Held("Trdate");
  r.insertRemarks = Held("Insert Remarks");
  r.changeRemarks = Held("Change Remarks");
  r.deleteRemarks = Held("Delete Remarks");
  r.details = Held("Details");
  r.remarks = Held("Remarks");
  bool rowsShown = Window().IsOpen() && request != runtime::kInsertRecord;
  ReadHeaderFormFacts(f, request, readOnly_, rowsShown ? &Detail(kApprovalList) : nullptr);
  f.changing = request == runtime::kChangeRecord;
  f.approvedByRows = approvedByRows_;
  f.periodAPStatus = periodAPStatus_;
  f.manualNumbering = manualNumbering_;
  f.okShut = okShut_;
  f.extraFieldAsCC = extraFieldAsCC_;
  f.foreignCurrency = h.CurrencyID.Clipped() != quarn::GLO_CCY1().Clipped();
  f.taxAdjCreated = h.TaxAdjCreated == 1;
  f.taxInvoiceDated = h.TaxInvoiceDate != core::DATE{};
  f.rateMissing = rateMissing_;
  return f;
}

void PurchaseReturnForm::ApplyState() {
  ReturnFacts facts = Facts();
  ApplyHeaderFormState(Window(), ReturnControlState(facts), hiddenByForm_,
                       facts.approvalRowApproved);
}

// Without tax the tax-invoice data and the tax rate period go; the controls follow the
// state.
void PurchaseReturnForm::ApplyTaxRule() {
  quarn::RPTransHdr& h = RPT();
  if (h.TaxCalc.Clipped() == "N") {
    h.XRPeriodTax = 0;
    ReadTaxRatePeriod(0);
    h.TaxInvoiceNo = "";
    h.TAXDEDUCTIONSLIP = "";
    h.TaxInvoiceDate = {};
    h.TaxSubmitDate = {};
    h.DEDUCTIONSLIPDATE = {};
  }
  if (Window().IsOpen()) ApplyState();
}

int PurchaseReturnForm::TakeEvent() {
  SetDocumentContext(kReturnCode, RPT());
  int result = FormWindow::TakeEvent();
  if (!Dead() && Window().IsOpen()) ApplyState();
  return result;
}

int PurchaseReturnForm::TakeWindowEvent() {
  int result = FormWindow::TakeWindowEvent();
  if (Window().Event() == runtime::event::kGainFocus) {
    approvedByRows_ = quarn::GETDETAILAPPROVED(RPT().SiteID.View(), RPT().Sys, "RP") == 1;
  }
  return result;
}

// The lookups by number; a viewed return calls none.
int PurchaseReturnForm::Run(int number, int requested) {
  if (request == runtime::kViewRecord) return runtime::kRequestCancelled;
  runtime::GlobalRequest() = static_cast<uint8_t>(requested);
  switch (number) {
    case kRateLookup:
      quarn::SELECTVIEWXRRATE(RPT().XRPeriod);
      return runtime::GlobalResponse();
    case kProjectLookup:
      SELECTPXPROJECTS_AP("");
      return runtime::GlobalResponse();
    case 10:
      return runtime::GlobalResponse();
    default:
      return FormWindow::Run(number, requested);
  }
}

int PurchaseReturnForm::TakeAccepted() {
  runtime::Window& w = Window();
  int field = w.Field();
  auto is = [&](const char* control) {
    const runtime::Control* c = w.Find(control);
    return c != nullptr && field == c->Number();
  };
  if (field == 0 || w.AcceptAll()) return FormWindow::TakeAccepted();
  // The tax invoice date, the deletion of tax adjustments and OK act before the window
  // manager; a refusal there ends the event.
  int result = kBenign;
  if (is("?RPT:TaxInvoiceDate")) {
    result = TakeTaxInvoiceDate();
  } else if (is("?DelTaxAdj")) {
    result = DeleteTaxAdjustments();
  } else if (is("?OK")) {
    result = CheckOK();
  }
  if (result != kBenign) return result;
  result = FormWindow::TakeAccepted();
  if (result != kBenign || Dead()) return result;
  if (is("?TrTypeStr")) {
    result = TakeType();
  } else if (is("?RPT:SuppID")) {
    result = TakeSupplier();
  } else if (is("?CallLookup")) {
    SupplierLookup();
  } else if (is("?RPT:TaxCalc")) {
    result = TakeTaxCalc();
  } else if (is("?RPT:Taxable")) {
    result = TakeTaxable();
  } else if (is("?CallLookup:2")) {
    RateLookup();
  } else if (is("?RPT:XRPeriod")) {
    result = TakeRatePeriod();
  } else if (is("?RPT:XRPeriodTax")) {
    result = TakeTaxRatePeriod();
  } else if (is("?CallLookup:3")) {
    TaxRateLookup();
  } else if (is("?RPT:FromInvoiceNo")) {
    result = TakeFromInvoice();
  } else if (is("?CallLookup:9")) {
    InvoiceLookup();
  } else if (is("?Button10")) {
    Update();
    OpenNeighbour("TPURCHASEINVOICERETURNDTLS");
    Reset(true);
  } else if (is("?Payment")) {
    Update();
    OpenNeighbour("TAPPMTALLOCATION");
    Reset(true);
  } else if (is("?Approve")) {
    ApproveButton();
  } else {
    for (int k = 0; k < 4; ++k) {
      if (is(("?RPT:STRING" + std::to_string(k + 1)).c_str())) result = TakeExtraValue(k);
      if (is(kExtraButtons[k])) ExtraLookup(k);
    }
  }
  return result;
}

// A new return's type brings its entity (unless types may leave the entity empty) and, for
// the return's date, the first rate period of the type's rate type that covers it, as its
// rate and its tax rate period.
int PurchaseReturnForm::TakeType() {
  runtime::Window& w = Window();
  quarn::RPTransHdr& h = RPT();
  if (!ReadType(h.TrType.View())) return kBenign;
  const quarn::RPTRType& type = quarn::RPT1();
  trTypeDesc_ = type.Description.View();
  manualNumbering_ = type.Numbering.Clipped() == "1";
  if (clearEntity_ != 1) {
    h.EntityID = type.EntityID.View();
    ShowDescriptions();
  }
  if (h.TrDate != core::DATE{}) {
    core::LONG period = RatePeriodCovering(h.TrDate, type.XRType.View());
    h.XRPeriod = h.XRPeriodTax = period;
    ReadTaxRatePeriod(period);
    if (period == 0) {
      ReadRatePeriod(0);
      okShut_ = true;
      runtime::Message("There is no appropriate Exchange Rate ID for this type.", "Warning",
                       runtime::icon::kAsterisk);
    } else {
      okShut_ = h.Taxable.Value().IsZero();
      std::optional<core::REAL> rate = PeriodRate(period, h.CurrencyID.View());
      documentRate_ = rate.value_or(0);
      rateMissing_ = !rate;
      if (!PeriodRate(period, quarn::GLO_CCY2().View())) {
        runtime::Message("WARNING: 2nd currency rate for period " + std::to_string(period) +
                         " unavailable.");
      }
      ReadRatePeriod(period);
    }
  }
  ApplyState();
  w.Display();
  return kBenign;
}

// The supplier exists, else is chosen; one outside the login's supplier groups is chosen
// again with the lookup.
int PurchaseReturnForm::TakeSupplier() {
  runtime::Window& w = Window();
  quarn::APSupplier& supplier = quarn::APS4();
  if (RPT().SuppID.IsBlank() && !w["?RPT:SuppID"].Required()) return kBenign;
  supplier = {};
  supplier.SuppID = RPT().SuppID.Clipped();
  if (RPT().SuppID.IsBlank() || !Found("APSUPPLIER", "APS4:KEY1")) {
    if (Run(kSupplierLookup, runtime::kSelectRecord) != runtime::kRequestCompleted) {
      w.Select(Control("?RPT:SuppID"));
      return kNotify;
    }
    RPT().SuppID = supplier.SuppID.View();
  }
  if (!w.AcceptAll() && !InSupplierGroups()) {
    w.Post(runtime::event::kAccepted, Control("?CallLookup"));
  }
  w.Display();
  return kBenign;
}

bool PurchaseReturnForm::InSupplierGroups() const {
  quarn::APSupplier& supplier = quarn::APS4();
  supplier = {};
  supplier.SuppID = RPT().SuppID.Clipped();
  return !RPT().SuppID.IsBlank() && Found("APSUPPLIER", "APS4:KEY1") &&
         supplier.GroupA_ID >= Glo_FromSuppGroup() && supplier.GroupA_ID <= Glo_ToSuppGroup();
}

// The lookup's choice goes back through the supplier's rule; a cancelled lookup leaves the
// supplier as it was, so that the two never ask in turn without end.
void PurchaseReturnForm::SupplierLookup() {
  Update();
  quarn::APS4() = {};
  quarn::APS4().SuppID = RPT().SuppID.Clipped();
  bool chosen = Run(kSupplierLookup, runtime::kSelectRecord) == runtime::kRequestCompleted;
  if (chosen) RPT().SuppID = quarn::APS4().SuppID.View();
  Reset(true);
  if (chosen) Window().Post(runtime::event::kAccepted, Control("?RPT:SuppID"));
}

// With tax ('E' or 'I') the tax rate period is required; without it the tax rate period
// and the tax go.
int PurchaseReturnForm::TakeTaxCalc() {
  runtime::Window& w = Window();
  std::string method = RPT().TaxCalc.Clipped();
  bool taxed = method == "E" || method == "I";
  w["?RPT:XRPeriodTax"].SetRequired(taxed);
  if (!taxed) {
    RPT().XRPeriodTax = 0;
    ReadTaxRatePeriod(0);
    RPT().Tax = 0;
  }
  ApplyState();
  w.Display();
  return kBenign;
}

// The net amount is the taxable amount with its tax; OK may then complete.
int PurchaseReturnForm::TakeTaxable() {
  RPT().NetAmt = RPT().Taxable.Value() + RPT().Tax.Value();
  okShut_ = false;
  ApplyState();
  Window().Display();
  return kBenign;
}

// The tax invoice date lies no later than the month-end after the month of the earliest
// inventory return of the number (else of the return's own date).
int PurchaseReturnForm::TakeTaxInvoiceDate() {
  runtime::Window& w = Window();
  quarn::RPTransHdr& h = RPT();
  core::Date base;
  if (!h.TrNo.IsBlank()) {
    base = quarn::QueryDate("select min(TRDate) from DBA.INTransHdr where Transcode = 2 and "
                            "InvoiceNo = '" + Number() + "'",
                            quarn::SqlFailure::Stop());
  }
  if (base == core::Date()) base = h.TrDate;
  core::Date limit = TaxDateLimit(base);
  int result = kBenign;
  if (limit != core::Date() && core::Date(h.TaxInvoiceDate) > limit) {
    runtime::Message("Tax Invoice Date must be lower than or equal with " +
                         invoice_form::DayMonthYear(limit),
                     "Warning", runtime::icon::kHand);
    h.TaxInvoiceDate = savedTaxInvoiceDate_;
    w.Display(Control("?RPT:TaxInvoiceDate"));
    w.Select(Control("?RPT:TaxInvoiceDate"));
    result = kNotify;
  } else {
    savedTaxInvoiceDate_ = h.TaxInvoiceDate;
    w.Post(runtime::event::kAccepted, Control("?RPT:XRPeriodTax"));
  }
  ApplyTaxRule();
  return result;
}

// "Delete Tax Adjustment": the database deletes the return's tax adjustments unless one
// is bound, and names it. An answer nobody could read deletes nothing here either: the
// flag, the button and the text stay.
int PurchaseReturnForm::DeleteTaxAdjustments() {
  std::optional<TaxAdjustmentAnswer> answer = DeleteTaxAdjustmentsOf(RPT().TrNo.View());
  if (!answer) return kNotify;
  switch (answer->kind) {
    case 32:
      RefuseTaxAdjustmentDeletion("AP Debit Note no. " + answer->number +
                                  " has been posted or allocated");
      return kNotify;
    case 11:
      RefuseTaxAdjustmentDeletion("AP Credit Note no. " + answer->number + " has been posted");
      return kNotify;
    case 0:
      RPT().TaxAdjCreated = 0;
      ApplyState();
      Window().Display();
      return kBenign;
    default:
      return kBenign;
  }
}

// The checks of OK, in their order; each refusal selects its field. The approval rows are
// rebuilt once the header is stored (TakeCompleted).
int PurchaseReturnForm::CheckOK() {
  if (readOnly_ || request == runtime::kViewRecord || request == runtime::kDeleteRecord) {
    return kBenign;
  }
  runtime::Window& w = Window();
  Update();
  const quarn::RPTransHdr& h = RPT();
  auto refuse = [&](const char* control) {
    w.Select(Control(control));
    return kNotify;
  };
  if (request == runtime::kInsertRecord) {
    bool typed = ReadType(h.TrType.View());
    std::string method = h.TaxCalc.Clipped();
    if (!typed || trTypeDesc_.IsBlank()) return refuse("?TrTypeStr");
    if (quarn::RPT1().Numbering.Clipped() == "1" && h.TrNo.IsBlank()) return refuse("?RPT:TrNo");
    if (h.SuppID.IsBlank()) return refuse("?RPT:SuppID");
    if ((method == "E" || method == "I") && h.XRPeriodTax == 0) return refuse("?RPT:XRPeriodTax");
    if (h.Taxable.Value().IsZero()) return refuse("?RPT:Taxable");
    if (h.XRPeriod == 0) return refuse("?RPT:XRPeriod");
  }
  if (!RequiredExtraFieldsGiven() || !ExtraFieldCostCentresExist()) return kNotify;
  // The approval rows are built for the home amount: without the currency's rate in the
  // rate period there is none to build them for.
  std::optional<core::REAL> rate = PeriodRate(h.XRPeriod, h.CurrencyID.View());
  if (!rate) {
    rateMissing_ = true;
    ApplyState();
    return refuse("?RPT:XRPeriod");
  }
  documentRate_ = *rate;
  Reset(true);
  return kBenign;
}

// Completing stores the header as the form holds it, never with marks the database has
// changed meanwhile; an insert is numbered from its type; then, for a return nobody has
// approved, the approval rows are built afresh for the stored header.
int PurchaseReturnForm::TakeCompleted() {
  bool storing = !readOnly_ && request != runtime::kViewRecord && request != runtime::kDeleteRecord;
  if (storing) KeepStoredMarks(RPT());
  if (request == runtime::kInsertRecord) DrawNumber();
  int result = FormWindow::TakeCompleted();
  // The window manager answers completed only once the header is stored.
  if (storing && response == runtime::kRequestCompleted) RebuildApprovalRows();
  return result;
}

void PurchaseReturnForm::DrawNumber() {
  if (!ReadType(RPT().TrType.View()) || quarn::RPT1().Numbering.Clipped() == "1") return;
  RPT().TrNo = RPTRTYPEGETNEWTRNO(RPT().TrType.View(), quarn::GLO_CurrentPeriod());
  Window().Display(Control("?RPT:TrNo"));
}

void PurchaseReturnForm::RebuildApprovalRows() {
  if (RPT().Approved == 1 || quarn::GETDETAILAPPROVED(RPT().SiteID.View(), RPT().Sys, "RP") == 1) {
    return;
  }
  RebuildInvoiceApprovals(RPT(), HomeNetAmount());
}

core::Decimal PurchaseReturnForm::HomeNetAmount() const {
  if (RPT().CurrencyID.Clipped() == quarn::GLO_CCY1().Clipped()) return RPT().NetAmt.Value();
  return (RPT().NetAmt.Value() * core::Decimal::FromDouble(documentRate_)).Round(4);
}

// A rate period that does not exist is chosen with the lookup; then the rate check.
int PurchaseReturnForm::TakeRatePeriod() {
  quarn::RPTransHdr& h = RPT();
  bool skipped = h.XRPeriod == 0 && !Window()["?RPT:XRPeriod"].Required();
  if (!skipped && !ReadRatePeriod(h.XRPeriod)) {
    quarn::PXX3().XRPeriod = h.XRPeriod;
    if (Run(kRateLookup, runtime::kSelectRecord) != runtime::kRequestCompleted) {
      Window().Select(Control("?RPT:XRPeriod"));
      return kNotify;
    }
    h.XRPeriod = quarn::PXX3().XRPeriod;
  }
  return CheckRate();
}

// The rate ID is picked with its lookup; the period must cover the date and hold a rate
// of the currency.
void PurchaseReturnForm::RateLookup() {
  Update();
  quarn::PXX3().XRPeriod = RPT().XRPeriod;
  if (Run(kRateLookup, runtime::kSelectRecord) == runtime::kRequestCompleted) {
    RPT().XRPeriod = quarn::PXX3().XRPeriod;
  }
  CheckRate();
  Reset(true);
}

int PurchaseReturnForm::CheckRate() {
  runtime::Window& w = Window();
  quarn::RPTransHdr& h = RPT();
  auto shut = [&] {
    rateMissing_ = true;
    ApplyState();
    w.Select(Control("?RPT:XRPeriod"));
    return kNotify;
  };
  if (ReadRatePeriod(h.XRPeriod) &&
      (core::Date(h.TrDate) < core::Date(quarn::PXX3().Date1) ||
       core::Date(h.TrDate) > core::Date(quarn::PXX3().Date2))) {
    h.XRPeriod = 0;
    return shut();
  }
  std::optional<core::REAL> rate = PeriodRate(h.XRPeriod, h.CurrencyID.View());
  if (!rate) return shut();
  documentRate_ = *rate;
  rateMissing_ = okShut_ = false;
  ApplyState();
  return kBenign;
}

// A typed tax rate period must exist and cover the tax invoice date.
int PurchaseReturnForm::TakeTaxRatePeriod() {
  if (RPT().TaxCalc.Clipped() == "N") return kBenign;
  const quarn::PXXRPeriodTax& period = quarn::PTAX();
  core::Date taxDate = RPT().TaxInvoiceDate;
  if (ReadTaxRatePeriod(RPT().XRPeriodTax) && taxDate >= core::Date(period.Date1) &&
      taxDate <= core::Date(period.Date2)) {
    return kBenign;
  }
  RPT().XRPeriodTax = 0;
  ReadTaxRatePeriod(0);
  Window().Display();
  Window().Select(Control("?RPT:XRPeriodTax"));
  return kNotify;
}

void PurchaseReturnForm::TaxRateLookup() {
  Update();
  quarn::PTAX().XRPeriod = RPT().XRPeriodTax;
  if (Run(kTaxRateLookup, runtime::kSelectRecord) == runtime::kRequestCompleted) {
    RPT().XRPeriodTax = quarn::PTAX().XRPeriod;
  }
  Reset(true);
  Window().Post(runtime::event::kAccepted, Control("?RPT:XRPeriodTax"));
}

// The invoice returned against is a ledger purchase invoice of the return's site, entity,
// supplier, tax method and currency.
bool PurchaseReturnForm::InvoiceMatches() const {
  const quarn::RPTransHdr& h = RPT();
  quarn::vRPInvoice2Return& invoice = quarn::vRP2();
  invoice = {};
  invoice.TRNo = h.FromInvoiceNo.View();
  if (h.FromInvoiceNo.IsBlank() || !Found("VRPINVOICE2RETURN", "vRP2:TRNo_")) return false;
  return invoice.TransCode == 1 && invoice.SiteID.Clipped() == h.SiteID.Clipped() &&
         invoice.EntityID.Clipped() == h.EntityID.Clipped() &&
         invoice.TaxCalc.Clipped() == h.TaxCalc.Clipped() &&
         invoice.CurrencyID.Clipped() == h.CurrencyID.Clipped() &&
         core::Upper(invoice.SuppID.Clipped()) == core::Upper(h.SuppID.Clipped());
}

// A newly named invoice must still have the return's tax to give back: its tax less the
// tax of its returns that are not void. The invoice the return had when it opened is
// taken as it is.
int PurchaseReturnForm::TakeFromInvoice() {
  runtime::Window& w = Window();
  quarn::RPTransHdr& h = RPT();
  bool taken = InvoiceMatches();
  if (taken && h.FromInvoiceNo.Clipped() != savedInvoiceNo_.Clipped()) {
    std::string invoice = Quoted(h.FromInvoiceNo.View());
    core::Decimal tax = quarn::QueryNumber(
        "Select Tax From DBA.RPTransHdr where Transcode = 1 and Void_=0 and TrNo='" + invoice +
            "' AND SiteID='" + Site() + "' AND EntityID='" + Quoted(h.EntityID.View()) +
            "' AND SuppID='" + Quoted(h.SuppID.View()) + "' AND TaxCalc='" +
            Quoted(h.TaxCalc.View()) + "' AND CurrencyID='" + Quoted(h.CurrencyID.View()) + "'",
        quarn::SqlFailure::Stop());
    core::Decimal returned = quarn::QueryNumber(
        "Select Sum(Tax) From DBA.RPTransHdr where Transcode = 2 and Void_=0 and "
        "FromInvoiceNo='" + invoice + "'",
        quarn::SqlFailure::Stop());
    if (h.Tax.Value() > tax - returned) {
      runtime::Message("Tax amount from Return Invoice greater than total tax amount from "
                       "Invoice.| Invoice No : " + std::string(h.FromInvoiceNo.Clipped()),
                       "Warning", runtime::icon::kHand);
      taken = false;
    }
  }
  if (taken) {
    invoiceTaxPeriod_ = quarn::vRP2().XRPeriodTax;
    w.Display();
    return kBenign;
  }
  h.FromInvoiceNo = "";
  invoiceTaxPeriod_ = 0;
  w.Display();
  w.Select(Control("?RPT:FromInvoiceNo"));
  return kNotify;
}

void PurchaseReturnForm::InvoiceLookup() {
  Update();
  quarn::vRP2() = {};
  quarn::vRP2().TRNo = RPT().FromInvoiceNo.View();
  if (Run(kInvoiceLookup, runtime::kSelectRecord) == runtime::kRequestCompleted) {
    RPT().FromInvoiceNo = quarn::vRP2().TRNo.View();
    invoiceTaxPeriod_ = quarn::vRP2().XRPeriodTax;
  }
  Reset(true);
  Window().Post(runtime::event::kAccepted, Control("?RPT:FromInvoiceNo"));
}

// A value of an extra field with a value list must be in it and not blocked.
int PurchaseReturnForm::TakeExtraValue(int field) {
  return TakeHeaderExtraValue(Window(), field, extraDesc_) ? kBenign : kNotify;
}

void PurchaseReturnForm::ExtraLookup(int field) {
  Update();
  ClearHeaderExtraChoices();
  if (Run(kFirstExtraLookup + field, runtime::kSelectRecord) == runtime::kRequestCompleted) {
    ExtraValue(field) = ChosenHeaderExtraValue(field);
  }
  Reset(true);
  TakeExtraValue(field);
}

void PurchaseReturnForm::RemarksForm() {
  OpenRemarksForm(Held(RemarksRight(runtime::GlobalRequest())) && !readOnly_);
}

// An empty extra field with its value list and visible lookup stops OK and Approve, on a
// return neither void nor approved by its rows.
bool PurchaseReturnForm::RequiredExtraFieldsGiven() {
  approvedByRows_ = quarn::GETDETAILAPPROVED(RPT().SiteID.View(), RPT().Sys, "RP") == 1;
  if (RPT().Void_ == 1 || approvedByRows_) return true;
  return HeaderExtraFieldsGiven(Window(), kExtraLayout.lookupButtons, hiddenByForm_);
}

// Extra fields standing for cost-centre numbers must name open cost centres of them; the
// first that does not is emptied.
bool PurchaseReturnForm::ExtraFieldCostCentresExist() {
  if (!extraFieldAsCC_ || RPT().Approved != 0 || RPT().Void_ != 0) return true;
  return HeaderExtraFieldsNameCostCentres(Window(), extraDesc_, runtime::icon::kHand);
}

// The Approve button acts on the highlighted row of a return stored as the form shows it:
// the order of approvers first, then approving runs the return's checks in their order
// and unapproving refuses an approved return allocated from a statement or by a tax
// adjustment; then the row alone is ticked or unticked.
void PurchaseReturnForm::ApproveButton() {
  Update();
  TakeApprovalRow();
  if (RefuseApprovalWithUnsavedEdits(RPT())) return;
  bool unapproving = quarn::RPA().Approved == 1;
  bool own = ApprovalRowIsOwn();
  ApprovalChain chain =
      ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys).ForApprover(approverNo_, groupNo_);
  if (unapproving) {
    if (!chain.MayUnapprove() || UnapproveRefused()) return;
    if (ApprovalChain::Untick(RPT().SiteID.View(), RPT().Sys, approverNo_)) {
      LogUnapproval(own, RPT().TrNo.View());
    }
  } else {
    InvoiceApprovalHooks hooks;
    hooks.approverOrder = [&chain] { return chain.MayApprove(); };
    hooks.requiredAnalysis = [this] { return RequiredExtraFieldsGiven(); };
    hooks.analysisCostCentres = [this] { return ExtraFieldCostCentresExist(); };
    hooks.focus = [this](std::string_view control) { Window().Select(Control(control)); };
    if (!CheckInvoiceApproval(kButtonApproval, hooks)) return;
    ApprovalChain::Tick(RPT().SiteID.View(), RPT().Sys, approverNo_);
  }
  ReadHeaderAgain();
  Detail(kApprovalList).ResetQueue();
  ApplyState();
  Window().Display();
}

// An approved return allocated from the supplier statement, or by a tax adjustment, keeps
// its approval until those allocations go.
bool PurchaseReturnForm::UnapproveRefused() {
  if (RPT().Approved != 1) return false;
  auto allocatedFrom = [](int movement) {
    return quarn::QueryCount("Select 1 where exists (select * From DBA.RPPmtAllocation Where "
                             "TRNo='" + Number() + "' and FromMovt=" + std::to_string(movement) +
                                 ")",
                             quarn::SqlFailure::Stop()) == 1;
  };
  const char* refusal = nullptr;
  if (allocatedFrom(1)) {
    refusal = "Cannot unapprove because this transaction has been allocated from supplier "
              "statement.|Please delete the allocation(s) first.";
  } else if (allocatedFrom(2)) {
    refusal = "Cannot unapprove because this transaction has been allocated from tax "
              "adjustment.|Please delete tax adjustment(s) first.";
  }
  if (refusal == nullptr) return false;
  runtime::Message(refusal, "Warning", runtime::icon::kHand);
  return true;
}

void PurchaseReturnForm::TakeApprovalRow() {
  if (!TakeHighlightedApprovalRow(Detail(kApprovalList))) return;
  approverNo_ = quarn::RPA().ApproverNo;
  groupNo_ = quarn::RPA().GroupNo;
}

// The header as the database has it now (its approved mark follows the rows), with the
// change stamp the form put on it.
void PurchaseReturnForm::ReadHeaderAgain() {
  core::CSTRING<13> stamp = RPT().Changed_by;
  torva::ReadHeaderAgain();
  RPT().Changed_by = stamp.View();
  approvedByRows_ = quarn::GETDETAILAPPROVED(RPT().SiteID.View(), RPT().Sys, "RP") == 1;
  RefreshRecords();
}

// The approval and remarks lists show the return in the header buffer.
quarn::BrowseSetUp PurchaseReturnForm::SetUpOf(size_t index) {
  return HeaderListSetUp(FormWindow::SetUpOf(index), index, [this] { RemarksForm(); });
}

}  // namespace torva
