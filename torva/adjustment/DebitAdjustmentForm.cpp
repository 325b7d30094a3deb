#include "torva/adjustment/DebitAdjustmentForm.h"

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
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
#include "torva/frame/NeighbourWindow.h"
#include "torva/frame/ProvisionalNumber.h"
#include "torva/frame/ReadByKey.h"
#include "torva/lookups/DocumentWindows.h"
#include "torva/settings/SupplierGroups.h"

namespace torva {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::RPT;

namespace {

constexpr int kRateLookup = 1, kSupplierLookup = 3;

// A header field as it stands inside a quoted SQL literal.
std::string Literal(std::string_view value) { return core::SqlEscape(core::Clip(value)); }
std::string Number() { return Literal(RPT().TrNo.View()); }

bool ReadSupplier(std::string_view id) {
  quarn::APS4() = {};
  quarn::APS4().SuppID = core::Clip(id);
  return !core::Clip(id).empty() &&
         ReadByKey(classlib::FileManager::ForFile("APSUPPLIER"), "APS4:KEY1") == classlib::kNoError;
}

std::string TypeDescription(std::string_view trType) {
  quarn::RPT1() = {};
  quarn::RPT1().TrType = core::Clip(trType);
  if (core::Clip(trType).empty() ||
      ReadByKey(classlib::FileManager::ForFile("RPTRTYPE"), "RPT1:PK") != classlib::kNoError) {
    return "";
  }
  return std::string(quarn::RPT1().Description.View());
}

bool CopyAllocation() { return quarn::GLO_APCACopyAllocation() != 0; }

bool Refused(std::string_view text) {
  runtime::Message(text, "Warning", runtime::icon::kExclamation);
  return true;
}

}  // namespace

DebitAdjustmentForm::DebitAdjustmentForm(const FormProfile& profile, runtime::Window& window,
                                         const AdjustmentKind& kind, core::SHORT parameter)
    : AdjustmentForm(profile, window, kind, parameter) {
  window.Bind("LOC:Adjust2Other", adjustToOther_);
  window.Bind("LOC:SuppDesc", otherSupplierName_);
  window.Bind("LOC:ToCrTypeStr", creditTypeDesc_);
}

void DebitAdjustmentForm::OpenKind() {
  if (request == runtime::kInsertRecord) GiveProvisionalNumber();
  ReadCouple();
  allocated_ = request != runtime::kInsertRecord && Allocated();
  allocationLocksAmounts_ = false;
}

// A new document is allocated under its provisional number until the type's number, or
// the typed one, replaces it; the database carries its allocations along.
void DebitAdjustmentForm::GiveProvisionalNumber() {
  if (ReadOnly() || request == runtime::kViewRecord || !RPT().TrNo.IsBlank()) return;
  RPT().TrNo = ProvisionalTrNo(RPT().SiteID.View(), RPT().Sys);
  classlib::FileManager::ForFile("RPTRANSHDR").Update();
}

bool DebitAdjustmentForm::Allocated() {
  return quarn::QueryNumber("select Sum(amount) from DBA.RPPmtAllocation where TRNo = '" +
                                Number() + "'",
                            quarn::SqlFailure::Stop()) > core::Decimal();
}

// A stored document that names both the other supplier and the credit type asks for
// its couple.
void DebitAdjustmentForm::ReadCouple() {
  const quarn::RPTransHdr& h = RPT();
  adjustToOther_ = request != runtime::kInsertRecord && !h.CustSellTo.IsBlank() &&
                           !h.PriceID.IsBlank()
                       ? 1
                       : 0;
  otherSupplierName_ =
      adjustToOther_ == 1 && ReadSupplier(h.CustSellTo.View()) ? quarn::APS4().SuppName.View() : "";
  creditTypeDesc_ = adjustToOther_ == 1 ? TypeDescription(h.PriceID.View()) : "";
}

void DebitAdjustmentForm::AddFacts(AdjustmentFacts& f) {
  const quarn::RPTransHdr& h = RPT();
  f.rights.invToPay = Held("InvToPay");
  f.rights.newSchedule = Held("New Schedule");
  f.rateIDFree = true;
  f.allocates = true;
  f.copyAllocation = CopyAllocation();
  f.allocated = allocated_;
  f.allocationLocksAmounts = allocationLocksAmounts_;
  f.invoiceToPayReady = h.TrDate != core::DATE{} && f.typeChosen && !h.SuppID.IsBlank() &&
                        !h.CurrencyID.IsBlank() && h.XRPeriod != 0 &&
                        (f.copyAllocation || !h.Taxable.Value().IsZero() ||
                         !h.NetAmt.Value().IsZero());
  f.adjustToOther = adjustToOther_ == 1;
  f.coupleComplete = !h.CustSellTo.IsBlank() && !h.PriceID.IsBlank();
}

// The rate ID's period must cover the document's date.
bool DebitAdjustmentForm::RatePeriodAllowed(core::LONG typed) {
  quarn::PXX3() = {};
  quarn::PXX3().XRPeriod = typed;
  if (ReadByKey(classlib::FileManager::ForFile("PXXRPERIOD"), "PXX3:KEY1") != classlib::kNoError) {
    return false;
  }
  core::Date date = RPT().TrDate;
  return date >= core::Date(quarn::PXX3().Date1) && date <= core::Date(quarn::PXX3().Date2);
}

bool DebitAdjustmentForm::NetDrivesTax() const { return CopyAllocation(); }
bool DebitAdjustmentForm::AmountRequired() const { return !CopyAllocation(); }

// A couple request names the other supplier and the credit adjustment type.
bool DebitAdjustmentForm::KindChecksPass() {
  if (adjustToOther_ != 1) return true;
  const char* missing = RPT().CustSellTo.IsBlank() ? "?RPT:CustSellTo"
                        : RPT().PriceID.IsBlank()  ? "?LOC:ToCrTypeStr"
                                                   : nullptr;
  if (missing == nullptr) return true;
  Window().Select(Control(missing));
  return false;
}

// An approved document allocated from a supplier statement, or whose couple is posted or
// allocated to, keeps its approval.
bool DebitAdjustmentForm::UnapproveRefused() {
  const quarn::RPTransHdr& h = RPT();
  if (h.Approved == 1 &&
      quarn::QueryCount("Select 1 where exists (select 1 From DBA.RPPmtAllocation Where TRNo='" +
                            Number() + "' and FromMovt=1)",
                        quarn::SqlFailure::Stop()) == 1) {
    return Refused("Cannot unapprove because this transaction has been allocated from supplier "
                   "statement.|Please delete the allocation(s) first.");
  }
  if (h.TrManualRef2.Clipped() != "Create Couple") return false;
  std::string couple = "trno = '" + Literal(h.TrManualRef.View()) + "' and trmanualref = '" +
                       Number() + "' and trmanualref2 = 'Couple Transaction'";
  if (quarn::QueryCount("Select 1 where exists(select *  from DBA.RPTransHdr where " + couple +
                            " and posted = 1)",
                        quarn::SqlFailure::Stop()) == 1) {
    return Refused("Cannot unapprove transaction with posted couple");
  }
  std::string allocatedTo =
      "b.trno = '" + Literal(h.TrManualRef.View()) + "' and b.trmanualref = '" + Number() +
      "' and b.trmanualref2 = 'Couple Transaction' and  a.SchSiteID = b.SiteID and a.SchSys = b.Sys";
  if (quarn::QueryCount("Select 1 where exists(select 1 from DBA.RPPmtAllocation as "
                        "a,DBA.RPTransHdr as b where " + allocatedTo + ")",
                        quarn::SqlFailure::Stop()) == 1) {
    return Refused("Cannot unapprove transaction with allocated couple");
  }
  return false;
}

InvoiceApprovalHooks DebitAdjustmentForm::ApprovalHooks() {
  InvoiceApprovalHooks hooks = AdjustmentForm::ApprovalHooks();
  hooks.amountRequired = [] { return !CopyAllocation(); };
  hooks.coupleRequested = [this] { return adjustToOther_ == 1; };
  return hooks;
}

// Another supplier stays within the login's supplier groups and is not the couple's.
int DebitAdjustmentForm::TakeSupplier() {
  runtime::Window& w = Window();
  quarn::RPTransHdr& h = RPT();
  if (!h.SuppID.IsBlank() && h.SuppID.Clipped() != core::Clip(SavedSupplier()) &&
      ReadSupplier(h.SuppID.View())) {
    const quarn::APSupplier& supplier = quarn::APS4();
    bool outsideGroups =
        supplier.GroupA_ID < Glo_FromSuppGroup() || supplier.GroupA_ID > Glo_ToSuppGroup();
    bool sameAsCouple = adjustToOther_ == 1 && h.CustSellTo.Clipped() == h.SuppID.Clipped();
    if (sameAsCouple) {
      runtime::Message("Cannot adjust to same supplier", "Warning", runtime::icon::kExclamation);
    }
    if (outsideGroups || sameAsCouple) {
      h.SuppID = SavedSupplier();
      if (!ReadSupplier(h.SuppID.View())) quarn::APS4() = {};
      w.Display();
      w.Select(Control("?RPT:SuppID"));
      return kNotify;
    }
  }
  return AdjustmentForm::TakeSupplier();
}

int DebitAdjustmentForm::Run(int number, int requested) {
  if (number != kRateLookup || request == runtime::kViewRecord) {
    return AdjustmentForm::Run(number, requested);
  }
  runtime::GlobalRequest() = static_cast<uint8_t>(requested);
  quarn::PXX3().XRPeriod = RPT().XRPeriod;
  quarn::SELECTVIEWXRRATE(RPT().XRPeriod);
  return runtime::GlobalResponse();
}

// A debit adjustment is allocated next: once its amount is typed the focus moves on to
// "Invoice to Pay..." while that can be pressed, and stays on the amount while it cannot.
void DebitAdjustmentForm::AmountTaken(const char* control) {
  runtime::Window& w = Window();
  w.Select(Control(w["?Payment"].IsEnabled() ? "?Payment" : control));
}

int DebitAdjustmentForm::TakeKindAccepted(int field) {
  auto is = [&](const char* control) { return IsField(field, control); };
  if (is("?Payment")) {
    InvoiceToPay();
  } else if (is("?NewSchedule")) {
    NewSchedule();
  } else if (is("?LOC:Adjust2Other")) {
    return TakeAdjustToOther();
  } else if (is("?RPT:CustSellTo")) {
    return TakeOtherSupplier();
  } else if (is("?ToSupplierID:CL")) {
    OtherSupplierLookup();
  } else if (is("?LOC:ToCrTypeStr")) {
    return TakeCreditType();
  } else if (is("?RPT:EntityID")) {
    return KeepAllocatedEntity();
  }
  return kBenign;
}

// The allocation works on the stored row; under copy-allocation what is allocated becomes
// the document's amount (the net amount for "E" and "I", split by the tax rule), and
// allocations that stand close the amounts, the supplier, the currency and the tax method.
void DebitAdjustmentForm::InvoiceToPay() {
  Update();
  StoreHeader();
  ReadHeaderAgain();
  OpenNeighbour("TAPPMTALLOCATION");
  if (ReadOnly() || request == runtime::kViewRecord) {
    Reset();
    return;
  }
  quarn::RPTransHdr& h = RPT();
  if (CopyAllocation() && h.Approved == 0 && h.Void_ == 0) {
    core::Decimal total = quarn::QueryNumber(
        "select Sum(amount) from DBA.RPPmtAllocation where TRNo = '" + Number() + "'",
        quarn::SqlFailure::Stop());
    std::string method = h.TaxCalc.Clipped();
    if (method == "I" || method == "E") {
      h.NetAmt = total;
    } else {
      h.Taxable = total;
    }
    ApplyTaxRule();
    StoreHeader();
    ReadHeaderAgain();
    RebuildApprovalRows();
  }
  allocated_ = quarn::QueryCount("select 1 where exists (select 1 from DBA.RPPMTAllocation where "
                                 "trno='" + Number() + "')",
                                 quarn::SqlFailure::Stop()) == 1;
  allocationLocksAmounts_ = allocated_;
  Reset();
  ApplyState();
  Window().Display();
}

// The instalments of the couple credit adjustment, kept with this document.
void DebitAdjustmentForm::NewSchedule() {
  Update();
  StoreHeader();
  TAPPMTSCHTEMP();
  Reset();
}

// Going to another supplier: its controls show and the references wait for the couple's
// links; coming back clears the request.
int DebitAdjustmentForm::TakeAdjustToOther() {
  Update();
  quarn::RPTransHdr& h = RPT();
  if (adjustToOther_ == 1) {
    h.TrManualRef = "";
    h.TrManualRef2 = "";
  } else {
    h.CustSellTo = "";
    h.PriceID = "";
    otherSupplierName_ = "";
    creditTypeDesc_ = "";
  }
  ApplyState();
  Window().Display();
  return kBenign;
}

// The other supplier is a known one and not the document's own; an unknown one is
// looked up.
int DebitAdjustmentForm::TakeOtherSupplier() {
  runtime::Window& w = Window();
  quarn::RPTransHdr& h = RPT();
  auto refuse = [&] {
    h.CustSellTo = "";
    otherSupplierName_ = "";
    w.Display();
    w.Select(Control("?RPT:CustSellTo"));
    return kNotify;
  };
  if (h.CustSellTo.Clipped() == h.SuppID.Clipped()) {
    runtime::Message("Cannot adjust to same supplier", "Warning", runtime::icon::kExclamation);
    return refuse();
  }
  if (!ReadSupplier(h.CustSellTo.View())) {
    if (h.CustSellTo.IsBlank() ||
        Run(kSupplierLookup, runtime::kSelectRecord) != runtime::kRequestCompleted) {
      return refuse();
    }
    h.CustSellTo = quarn::APS4().SuppID.View();
    if (h.CustSellTo.Clipped() == h.SuppID.Clipped()) {
      runtime::Message("Cannot adjust to same supplier", "Warning", runtime::icon::kExclamation);
      return refuse();
    }
  }
  otherSupplierName_ = quarn::APS4().SuppName.View();
  if (!ReadSupplier(h.SuppID.View())) quarn::APS4() = {};
  w.Post(runtime::event::kAccepted, Control("?LOC:ToCrTypeStr"));
  ApplyState();
  w.Display();
  return kBenign;
}

void DebitAdjustmentForm::OtherSupplierLookup() {
  Update();
  quarn::APS4() = {};
  quarn::APS4().SuppID = RPT().CustSellTo.Clipped();
  if (Run(kSupplierLookup, runtime::kSelectRecord) == runtime::kRequestCompleted) {
    RPT().CustSellTo = quarn::APS4().SuppID.View();
  }
  Reset(true);
  Window().Post(runtime::event::kAccepted, Control("?RPT:CustSellTo"));
}

// A complete request is stored, so that its schedule can be kept.
int DebitAdjustmentForm::TakeCreditType() {
  Update();
  quarn::RPTransHdr& h = RPT();
  creditTypeDesc_ = TypeDescription(h.PriceID.View());
  if (TypeDescription(h.TrType.View()).empty()) quarn::RPT1() = {};
  if (adjustToOther_ == 1 && !creditTypeDesc_.IsBlank() && !h.PriceID.IsBlank() &&
      !h.CustSellTo.IsBlank()) {
    StoreHeader();
  }
  ApplyState();
  Window().Display();
  return kBenign;
}

// A numbered document with allocations keeps its entity: they were made in it.
int DebitAdjustmentForm::KeepAllocatedEntity() {
  quarn::RPTransHdr& h = RPT();
  if (h.EntityID.Clipped() == core::Clip(SavedEntity()) || h.TrNo.IsBlank()) return kBenign;
  if (quarn::QueryCount("select 1 where exists (select 1 from DBA.RPPMTAllocation where trno='" +
                            Number() + "')",
                        quarn::SqlFailure::Stop()) != 1) {
    return kBenign;
  }
  h.EntityID = SavedEntity();
  runtime::Message("Cannot change entity. This transaction has allocation(s)", "Warning",
                   runtime::icon::kExclamation);
  Reset();
  Window().Display();
  return kNotify;
}

// Quick entry: the next document starts without a couple request or allocations, under
// a provisional number of its own.
void DebitAdjustmentForm::StartNextRow() {
  adjustToOther_ = 0;
  otherSupplierName_ = "";
  creditTypeDesc_ = "";
  allocated_ = allocationLocksAmounts_ = false;
  RPT().CustSellTo = "";
  RPT().PriceID = "";
  AdjustmentForm::StartNextRow();
  GiveProvisionalNumber();
  ApplyState();
  Window().Display();
}

}  // namespace torva
