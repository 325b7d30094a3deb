/*
 * Runs the entry form of an adjustment document whose header lives in the shared RPT() buffer.
 * TakeAccepted sends each accepted control to a handler that checks the new value against the last
 * accepted one, kept in the old... members, and puts that back on refusal. Handlers store the
 * header while the user is still typing, since the cost-centre check and the approval rows work in
 * the database. ApplyState derives the state of the controls afresh from Facts after each event.
 * OK runs CheckOK; TakeCompleted then numbers and perhaps approves a new document. The kind's own
 * hooks are called between these steps.
 */
#include "torva/adjustment/AdjustmentForm.h"

#include <string>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Date.h"
#include "platform/core/Picture.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/GETDETAILAPPROVED.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlFailure.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/adjustment/AdjustmentTax.h"
#include "torva/frame/DocumentContext.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/frame/NewNumbers.h"
#include "torva/frame/ReadByKey.h"
#include "torva/frame/StoredMarks.h"
#include "torva/lookups/DocumentWindows.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/posting/ApprovalChain.h"
#include "torva/posting/PaidDocumentCheck.h"
#include "torva/purchase/ApprovalRebuild.h"
#include "torva/purchase/HeaderExtraFields.h"
#include "torva/purchase/HeaderFormFacts.h"
#include "torva/purchase/HeaderFormParts.h"
#include "torva/purchase/PurchaseProcedures.h"
#include "torva/purchase/RatePeriods.h"
#include "torva/settings/SupplierGroups.h"

namespace torva {

using classlib::FileManager;
using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::RPT;

namespace {

// The lists inside the form, in the order of its profile.
constexpr size_t kApprovalList = 0;

std::string DayMonthYear(core::Date date) { return core::Picture::Of("@d6-").Format(date); }

// Clips and escapes the value but adds no quotation marks: the SQL text around the call supplies
// them.
std::string Quoted(std::string_view value) { return core::SqlEscape(core::Clip(value)); }

// Looks up by the key fields already standing in the file's record buffer, so the caller fills
// them first. On success the same buffer holds the row found.
bool Found(std::string_view file, std::string_view key) {
  return ReadByKey(FileManager::ForFile(file), key) == classlib::kNoError;
}

std::string Setting(std::string_view key, std::string_view fallback) {
  return std::string(core::Trim(quarn::GETCONFIG(key, "G", "G", fallback)));
}

// A stored text that isn't a number gives 0, not the fallback, which serves GETCONFIG alone. With
// fallback "1", a setting of "abc" therefore reads as 0.
core::SHORT SettingNumber(std::string_view key, std::string_view fallback) {
  std::optional<core::Decimal> number = core::Decimal::Parse(Setting(key, fallback));
  return number ? static_cast<core::SHORT>(number->ToInteger()) : core::SHORT{0};
}

std::string Site() { return Quoted(RPT().SiteID.View()); }
std::string Sys() { return std::to_string(RPT().Sys); }

// Leaves the type in RPT1, where callers go on to read its numbering, entity and rate type. The
// buffer is emptied first, so nothing of an earlier type survives a failed read.
bool ReadType(std::string_view trType) {
  quarn::RPT1() = {};
  quarn::RPT1().TrType = core::Clip(trType);
  return Found("RPTRTYPE", "RPT1:PK");
}

// Account 0 stands for "none chosen" and is never looked up, though GLC7 is emptied in that case
// too.
bool ReadAccount(core::LONG coaid) {
  quarn::GLC7() = {};
  quarn::GLC7().COAID = coaid;
  return coaid != 0 && Found("GLCOA", "GLC7:KEY1");
}

// The table name goes into the statement as it is, so pass a fixed name from the code, never typed
// text.
bool HasRowsOf(std::string_view table) {
  return quarn::QueryCount("Select 1 where exists(select * from DBA." + std::string(table) +
                           " where SiteID = '" + Site() + "' and Sys=" + Sys() + ")") == 1;
}

// The analysis fields' lookup buttons and their value lists, by field.
constexpr const char* kAnalysisButtons[] = {"?CallLookup:4", "?CallLookup:6", "?CallLookup:7",
                                            "?CallLookup:8"};

}  // namespace

AdjustmentForm::AdjustmentForm(const FormProfile& profile, runtime::Window& window,
                               const AdjustmentKind& kind, core::SHORT parameter)
    : FormWindow(profile, window), kind_(kind), parameter_(parameter) {
  window.Bind("LOC:Code", code_);
  window.Bind("LOC:TrTypeDesc", trTypeDesc_);
  window.Bind("LOC:TrTypeDesc2", trTypeDesc2_);
  window.Bind("LOC:EntityDesc", entityDesc_);
  window.Bind("LOC:ImmediateApprove", immediateApprove_);
  window.Bind("LOC:ApprovalSetDesc", approvalSetDesc_);
  window.Bind("LOC:SequentialText", sequentialText_);
  window.Bind("LOC:PartialText", partialText_);
  for (size_t k = 0; k < analysisDesc_.size(); ++k) {
    window.Bind("LOC:AnalysisDesc" + std::to_string(k + 1), analysisDesc_[k]);
  }
  // Read here and not in ReadSettings, so the value is there before the name below is bound to it.
  clearEntity_ = SettingNumber("UseClearEntityOnTRType_", "0");
  // The names bound from here on are those spelled in the type-list filters of OpenedForm, such as
  // "RPT1:EntityID>=Glo:Entity1". A name changed here must change in those texts as well.
  BindName("Loc:ClearEntity", &clearEntity_);
  BindName("Glo:CurrentLogin", &quarn::GLO_CurrentLogin());
  BindName("Glo:CurrentSiteID", &quarn::GLO_CurrentSiteID());
  BindName("Glo:Entity1", &quarn::GLO_Entity1());
  BindName("Glo:Entity2", &quarn::GLO_Entity2());
  BindName("RPT:TRType", &RPT().TrType);
}

// A new document: the login's site and period, the A/P default type, no tax, today.
void AdjustmentForm::PrimeFields() {
  quarn::RPTransHdr& h = RPT();
  h.SiteID = quarn::GLO_CurrentSiteID().View();
  h.PeriodID = quarn::GLO_CurrentPeriod();
  h.EntityID = quarn::GLO_CurrentEntityID().View();
  h.TrType = quarn::GLO_APDefaultJournalType().View();
  h.TaxCalc = "N";
  h.TransCode = kind_.transCode;
  h.Added_by = quarn::GLO_CurrentLogin().Clipped();
  // A first value only: OpenNewDocument replaces it with the database's current date, while the
  // entry date and time below stay.
  h.TrDate = core::Date::Today();
  h.EntryTime_DATE = core::Date::Today();
  h.EntryTime_TIME = core::Time::Now();
  h.TrNo = "";
  FormWindow::PrimeFields();
}

// An approved document, or one whose instalments are paid against, is not deleted.
int AdjustmentForm::PrimeUpdate() {
  if (request == runtime::kDeleteRecord) {
    const char* refusal = nullptr;
    // Approval is looked for in two places, the mark on the header and the approval rows, because
    // either one is enough to refuse.
    if (RPT().Approved == 1 || quarn::GETDETAILAPPROVED(RPT().SiteID.View(), RPT().Sys, "RP") == 1) {
      refusal = "Cannot delete Approved record";
    } else if (quarn::QueryCount("Select 1 where exists(select * from DBA.RPPmtSch s join "
                                 "DBA.RPPmtAllocation a on a.SchSiteID = s.SiteID and a.SchSys = "
                                 "s.Sys and a.SchNo_ = s.No_ where s.SiteID = '" +
                                     Site() + "' and s.Sys=" + Sys() + ")",
                                 quarn::SqlFailure::Stop()) == 1) {
      refusal = "Cannot delete Schedule record";
    }
    // Setting the response to cancelled and returning before the base method is what stops the
    // delete; both refusals share this exit.
    if (refusal) {
      runtime::Message(refusal, "Warning", runtime::icon::kExclamation);
      response = runtime::kRequestCancelled;
      return kNotify;
    }
  }
  return FormWindow::PrimeUpdate();
}

// The order matters: settings and period come first, then the document, then what is derived from
// it (contra account, rate, tax), and last the state of the controls. The old... members set on
// the way are the values that later refusals restore.
int AdjustmentForm::OpenedForm() {
  runtime::Window& w = Window();
  // A change request with parameter 1 opens the document for reading. Zeroing the three actions
  // keeps the form from writing it, and readOnly_ makes StoreHeader and the OK checks step aside.
  readOnly_ = request == runtime::kChangeRecord && parameter_ == 1;
  if (readOnly_) insertAction = changeAction = deleteAction = 0;
  ReadSettings();
  std::string price = quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
  for (const char* amount : {"?RPT:Taxable", "?RPT:Tax", "?RPT:NetAmt"}) {
    w[amount].SetPicture(price);
  }
  ShowExtraFields();
  ReadPeriod();
  if (request == runtime::kInsertRecord) {
    OpenNewDocument();
  } else {
    OpenStoredDocument();
  }
  ReadContraAccount();
  oldEntityID_ = RPT().EntityID.View();
  oldXRPeriod_ = RPT().XRPeriod;
  documentRate_ = PeriodRate(RPT().XRPeriod, RPT().CurrencyID.View()).value_or(0);
  // The tax rule writes amounts into the header buffer, so it is kept away from documents that are
  // merely viewed, deleted or opened read-only.
  if (request == runtime::kInsertRecord || request == runtime::kChangeRecord) {
    if (!readOnly_) ApplyTaxRule();
  }
  ShowDescriptions();
  w["?List"].SetIconName(1, "~Yes3.ico");
  // The type lists offer the kind's types the login may use; a stored document keeps
  // its own type.
  std::string kindFilter = "RPT1:TransCode=" + std::to_string(kind_.transCode);
  // A new document may take the login's non-system types of the site whose entity lies between
  // Entity1 and Entity2; with clearEntity_ at 1, types without an entity are offered too. For a
  // stored document both lists shrink to its own type.
  if (request == runtime::kInsertRecord) {
    DropList(1).SetFilter(kindFilter +
                          " and RPU:LoginID=Glo:CurrentLogin and RPT1:SiteID=Glo:CurrentSiteID "
                          "and RPT1:System_=0 and ((RPT1:EntityID>=Glo:Entity1 and "
                          "RPT1:EntityID<=Glo:Entity2) or (Loc:ClearEntity=1 and "
                          "RPT1:EntityID=''))");
    DropList(2).SetFilter(kindFilter +
                          " and RPU:LoginID=Glo:CurrentLogin and RPT1:SiteID=Glo:CurrentSiteID");
  } else {
    std::string own = kindFilter + " and RPU:LoginID=Glo:CurrentLogin and RPT1:TRType = RPT:TRType";
    DropList(1).SetFilter(own);
    DropList(2).SetFilter(own);
  }
  quarn::GLO_SiteID() = RPT().SiteID.View();
  quarn::GLO_Sys() = RPT().Sys;
  quarn::GLO_APP() = "RP";
  // The kind's hook comes before the records are read again and the controls are set, so what it
  // changes still reaches the window.
  OpenKind();
  RefreshRecords();
  ApplyState();
  w.Display();
  return kBenign;
}

// Strict rate mode, tested in several handlers, needs allowApproveWithout_ at 0 together with
// allowChangeRateID_ at 1. The fallbacks here are 1 and 0, so a site that configures neither is
// not in strict mode.
void AdjustmentForm::ReadSettings() {
  enforceServerDate_ = SettingNumber("AP_ENFORCE_SERVER_DATE", "0") != 0;
  allowChangeRateID_ = SettingNumber("AP_AllowChangePurchaseRateID", "0");
  allowApproveWithout_ = SettingNumber("AP_AllowApprovePurchaseWithout", "1");
  extraFieldAsCC_ = Setting("PR_ExtraFieldAsCC", "0") != "0";
  filterContraToEntity_ = Setting("AP_FILTER_CONTRA_TO_HDR_ENTITY", "0");
  limitContraByUser_ = SettingNumber("LimitAdjCoaByUser", "0") != 0;
}

// Clears the remembered values, so the first supplier or account entered counts as a change and
// gets the full checks.
void AdjustmentForm::OpenNewDocument() {
  immediateApprove_ = quarn::GLO_APImmediateApprove();
  oldTrDate_ = {};
  oldSuppID_ = "";
  oldCOAID_ = 0;
  oldContraListID_ = "";
  oldTaxCalc_ = "N";
  ReadDefaultType();
  // The date is the server's.
  RPT().TrDate = quarn::QueryDate("select current date");
  // The rate period depends on the rate type of the document's type. With no type chosen yet it
  // has to wait until TakeType asks for it.
  if (typeChosen_ && RPT().TrDate != core::DATE{}) PeriodFromDate();
}

// The default type stays when the login may use it for this kind; it gives the entity
// and whether the number is typed.
void AdjustmentForm::ReadDefaultType() {
  // Each early return below leaves typeChosen_ false: the type doesn't exist, belongs to another
  // kind, or isn't granted to the login. CheckOK then refuses the document until a type is picked.
  typeChosen_ = false;
  manualNumbering_ = false;
  trTypeDesc_ = "";
  if (!ReadType(RPT().TrType.View()) || quarn::RPT1().TransCode != kind_.transCode) return;
  quarn::RPU() = {};
  quarn::RPU().TrType = quarn::RPT1().TrType.View();
  quarn::RPU().LoginID = quarn::GLO_CurrentLogin().Clipped();
  if (!Found("RPTRTYPEUSERS", "RPU:PK")) return;
  typeChosen_ = true;
  trTypeDesc_ = quarn::RPT1().Description.View();
  oldTrType_ = RPT().TrType.View();
  if (clearEntity_ == 1 || quarn::RPT1().EntityID.IsBlank()) {
    RPT().EntityID = quarn::GLO_CurrentEntityID().View();
  } else {
    RPT().EntityID = quarn::RPT1().EntityID.View();
  }
  // Numbering "1" means that the user types the number. CheckOK then demands one and DrawNumber
  // draws none.
  manualNumbering_ = quarn::RPT1().Numbering.Clipped() == "1";
}

void AdjustmentForm::OpenStoredDocument() {
  // Immediate approval belongs to new documents, so the tick is cleared here whatever the global
  // default says.
  immediateApprove_ = 0;
  typeChosen_ = ReadType(RPT().TrType.View());
  trTypeDesc2_ = typeChosen_ ? quarn::RPT1().Description.View() : "";
  if (typeChosen_) ReadApprovalCharacteristics();
  oldTrType_ = RPT().TrType.View();
  oldSuppID_ = RPT().SuppID.View();
  oldTrDate_ = RPT().TrDate;
  oldTaxCalc_ = RPT().TaxCalc.View();
  oldTaxable_ = RPT().Taxable.Value();
  oldNetAmt_ = RPT().NetAmt.Value();
  oldCOAID_ = RPT().COAID;
  oldContraListID_ = RPT().ContraListID.View();
  // A document opened read-only keeps the name of whoever really changed it last.
  if (request == runtime::kChangeRecord && !readOnly_) RPT().Changed_by = quarn::GLO_CurrentLogin().Clipped();
  ReadDocumentState();
}

void AdjustmentForm::ReadApprovalCharacteristics() {
  // Without a governing row the key is 0 and the two labels stay as they were. The approval set's
  // description is read independently of that, from the set named by the type in RPT1.
  ApprovalChain chain = ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys);
  const GoverningRow& row = chain.Governing();
  seenKey_ = row.key;
  if (row.key != 0) {
    sequentialText_ = row.SequenceLabel();
    partialText_ = row.PartialLabel();
  }
  quarn::PXA() = {};
  quarn::PXA().AppSetID = quarn::RPT1().AppSetID.View();
  approvalSetDesc_ = Found("PXAPPROVALSET", "PXA:KEY1") ? quarn::PXA().Description.View() : "";
}

// Asks the database each time, because another login can tick a row while this form is open. The
// handlers of tax method and amounts call it before they accept a change, and OK calls it too.
void AdjustmentForm::ReadDocumentState() {
  approvedByRows_ = quarn::GETDETAILAPPROVED(RPT().SiteID.View(), RPT().Sys, "RP") == 1;
}

// The extra-fields tab shows when the company named any analysis field; each field shows
// when the kind uses it, its lookup and description when its value list is asked for.
void AdjustmentForm::ShowExtraFields() {
  // The result is kept because two later steps need it: ApplyState when it sets the controls, and
  // the check for required analysis fields.
  hiddenByForm_ = ShowHeaderExtraFields(
      Window(), {.tab = "?Tab4",
                 .lookupButtons = {kAnalysisButtons[0], kAnalysisButtons[1], kAnalysisButtons[2],
                                   kAnalysisButtons[3]},
                 .descriptionPrefix = "?LOC:AnalysisDesc",
                 .descriptionSuffix = "",
                 .headerTransaction = kind_.headerTransaction,
                 .projection = kind_.existsProjection});
}

void AdjustmentForm::ShowDescriptions() {
  HeaderDescriptions d = ReadHeaderDescriptions();
  for (size_t k = 0; k < analysisDesc_.size(); ++k) analysisDesc_[k] = d.analysis[k];
  entityDesc_ = d.entity;
}

void AdjustmentForm::ReadPeriod() { periodAPStatus_ = ReadCurrentPeriodStatus(); }

// The contra account of the header: its code, whether its currency is fixed and whether
// it is split over cost centres.
void AdjustmentForm::ReadContraAccount() {
  if (ReadAccount(RPT().COAID)) {
    code_ = quarn::GLC7().Code.View();
    contraFixedCurrency_ = quarn::GLC7().FixedCcy == 1;
  } else {
    quarn::GLC7() = {};
    code_ = "";
    contraFixedCurrency_ = false;
  }
  // Account 0 ends the test before a query is sent.
  accountHasCostCentres_ =
      RPT().COAID != 0 &&
      quarn::QueryCount("select count(*) from DBA.GLCOACC where COAID=" +
                        std::to_string(RPT().COAID)) > 0;
}

// The records the window shows, read again whenever it refreshes.
void AdjustmentForm::RefreshRecords() {
  // Each buffer is emptied, given its key, and emptied again when the row isn't found, so the
  // window can't go on showing the supplier or rate period of an earlier document. INRP is the
  // exception: it just receives its keys here and isn't read.
  if (!ReadType(RPT().TrType.View())) quarn::RPT1() = {};
  quarn::APS4() = {};
  quarn::APS4().SuppID = RPT().SuppID.View();
  if (!Found("APSUPPLIER", "APS4:KEY1")) quarn::APS4() = {};
  quarn::PXX3() = {};
  quarn::PXX3().XRPeriod = RPT().XRPeriod;
  if (!Found("PXXRPERIOD", "PXX3:KEY1")) quarn::PXX3() = {};
  quarn::INRP() = {};
  quarn::INRP().ListID = RPT().ContraListID.View();
  quarn::INRP().COAID = RPT().COAID;
  if (!ReadAccount(RPT().COAID)) quarn::GLC7() = {};
}

void AdjustmentForm::Reset(bool force) {
  // Nothing is read again during the window's accept-all pass; those reads would overwrite shared
  // buffers while fields are still being accepted.
  if (Window().IsOpen() && !Window().AcceptAll()) RefreshRecords();
  FormWindow::Reset(force);
}

// Takes one snapshot of rights, settings, marks and header values, from which the state of the
// controls is derived. A new rule for a control needs its input added here, so that ApplyState and
// CostCentres judge by the same facts.
AdjustmentFacts AdjustmentForm::Facts() {
  const quarn::RPTransHdr& h = RPT();
  AdjustmentFacts f;
  AdjustmentRights& r = f.rights;
  r.paymentSchedule = Held("Payment Schedule");
  r.extraField = Held("ExtraField");
  r.entityID = Held("EntityID");
  r.immediate = Held("Immediate");
  r.trDate = Held("TrDate");
  r.chgApprove = Held("Chg_Approve");
  r.tax = Held("Tax");
  r.chgTaxAdj = Held("Chg_TaxAdj");
  for (size_t k = 0; k < 5; ++k) r.extraFields[k] = Held("ExtraField" + std::to_string(k + 1));
  r.extraFields[5] = Held("ExtraField6");
  r.costCenter = Held("Cost Center");
  r.insertRemarks = Held("Insert Remarks");
  r.changeRemarks = Held("Change Remarks");
  r.deleteRemarks = Held("Delete Remarks");
  r.changeAmount = Held("Change Amount");
  r.taxCalc = Held("TaxCalc");
  r.remarks = Held("Remarks");
  // The approval list is handed over only while the window is open; otherwise the reader gets a
  // null pointer.
  ReadHeaderFormFacts(f, request, readOnly_, Window().IsOpen() ? &Detail(kApprovalList) : nullptr);
  f.approvedByRows = approvedByRows_;
  f.periodAPStatus = periodAPStatus_;
  f.manualNumbering = manualNumbering_;
  f.typeChosen = typeChosen_;
  f.contraSet = h.COAID != 0;
  f.contraFixedCurrency = contraFixedCurrency_;
  f.accountHasCostCentres = accountHasCostCentres_;
  f.taxableZero = h.Taxable.Value().IsZero();
  // A tax adjustment is recognised by three things together: the marker text in the remarks, a
  // filled manual reference, and the home currency.
  f.taxAdjustment = h.Remarks.Clipped() == "*TaxAdj*" && !h.TrManualRef.IsBlank() &&
                    h.CurrencyID.Clipped() == quarn::GLO_CCY1().Clipped();
  f.coupleTransaction = h.TrManualRef2.Clipped() == "Couple Transaction";
  f.okShut = okShut_;
  f.immediateAllowed = quarn::GLO_APImmediateApprove() == 1;
  f.allowApproveWithout = allowApproveWithout_;
  f.allowChangeRateID = allowChangeRateID_;
  f.extraFieldAsCC = extraFieldAsCC_;
  f.clearEntity = clearEntity_ == 1;
  f.enforceServerDate = enforceServerDate_;
  // The kind's own facts come last, on top of the common ones already filled in.
  AddFacts(f);
  return f;
}

// Computes the whole state anew instead of adjusting single controls. A handler that changes a
// fact therefore just calls this, and the order of earlier changes doesn't matter.
void AdjustmentForm::ApplyState() {
  AdjustmentFacts facts = Facts();
  ApplyHeaderFormState(Window(), AdjustmentControlState(facts), hiddenByForm_,
                       facts.approvalRowApproved);
}

int AdjustmentForm::TakeEvent() {
  // Set before the event is handled, so windows and procedures called from a handler already find
  // this document as the context.
  SetDocumentContext(kind_.transCode, RPT());
  int result = FormWindow::TakeEvent();
  // Handling the event may have ended the form or closed its window, so both are tested before a
  // control is touched.
  if (!Dead() && Window().IsOpen()) ApplyState();
  return result;
}

int AdjustmentForm::TakeWindowEvent() {
  int result = FormWindow::TakeWindowEvent();
  // While the focus was elsewhere the approval rows may have changed, so the cached answer is
  // renewed on return.
  if (Window().Event() == runtime::event::kGainFocus) ReadDocumentState();
  return result;
}

// The lookups by number; a viewed document calls none.
int AdjustmentForm::Run(int number, int requested) {
  if (request == runtime::kViewRecord) return runtime::kRequestCancelled;
  runtime::GlobalRequest() = static_cast<uint8_t>(requested);
  // Number 1 relies on the two periods that AllowedPeriods has set just before. Other numbers go
  // to the base form, among them 3 for the supplier and 5 to 8 for the analysis fields.
  switch (number) {
    case 1:
      CHOOSE_XRRATE(dateXRPeriod_, taxDateXRPeriod_);
      return runtime::GlobalResponse();
    case 4: {
      const core::ProcedureValue arguments[] = {0LL, contraFromLookup_ ? 1LL : 0LL};
      if (!OpenNeighbour("SELECT_CONTRAACCLIST_AP_FILTER", arguments)) {
        return runtime::kRequestCancelled;
      }
      return runtime::GlobalResponse();
    }
    default:
      return FormWindow::Run(number, requested);
  }
}

int AdjustmentForm::TakeAccepted() {
  runtime::Window& w = Window();
  int field = w.Field();
  if (field != 0 && !w.AcceptAll()) {
    auto is = [&](const char* control) { return IsField(field, control); };
    // The kind is asked first, and any result of its other than kBenign ends the handling. On
    // kBenign the common handler below still runs, and after it the base form.
    int result = TakeKindAccepted(field);
    if (result != kBenign) {
      return result;
    } else if (is("?RPT:TrDate")) {
      result = TakeDate();
    } else if (is("?TrTypeStr")) {
      result = TakeType();
    } else if (is("?RPT:TrNo")) {
      result = TakeTrNo();
    } else if (is("?RPT:SuppID")) {
      result = TakeSupplier();
    } else if (is("?CallLookup")) {
      SupplierLookup();
    } else if (is("?RPT:CurrencyID")) {
      result = TakeCurrency();
    } else if (is("?RPT:XRPeriod")) {
      result = TakeRatePeriod();
    } else if (is("?CallLookup:2")) {
      RateLookup();
    } else if (is("?RPT:TaxInvoiceDate")) {
      result = TakeTaxInvoiceDate();
    } else if (is("?RPT:TaxCalc")) {
      result = TakeTaxCalc();
    } else if (is("?RPT:Taxable")) {
      result = TakeTaxable();
    } else if (is("?RPT:NetAmt")) {
      result = TakeNetAmount();
    } else if (is("?LOC:Code")) {
      result = TakeContraCode();
    } else if (is("?CallLookup:5")) {
      ContraLookup();
    } else if (is("?RPT:EntityID")) {
      result = TakeEntity();
    } else if (is("?CC")) {
      CostCentres();
    } else if (is("?ChgAmount")) {
      ChangeAmount();
    } else if (is("?PaymentSchedule")) {
      PaymentSchedule();
    } else if (is("?Approve")) {
      ApproveButton();
    } else if (is("?OK")) {
      result = CheckOK();
    } else {
      // The index ties field and button together: k = 2 is "?RPT:STRING3" with "?CallLookup:7".
      for (int k = 0; k < 4; ++k) {
        if (is(("?RPT:STRING" + std::to_string(k + 1)).c_str())) result = TakeAnalysisValue(k);
        if (is(kAnalysisButtons[k])) AnalysisLookup(k);
      }
    }
    if (result != kBenign) return result;
  }
  return FormWindow::TakeAccepted();
}

// The twins' windows differ in a few controls: one a window lacks is never the field.
bool AdjustmentForm::IsField(int field, std::string_view control) const {
  const runtime::Control* c = Window().Find(control);
  return c != nullptr && field == c->Number();
}

// The date lies in the current period; with a type chosen it gives the rate period.
int AdjustmentForm::TakeDate() {
  const quarn::PXPeriod& period = quarn::PXP();
  core::Date date = RPT().TrDate;
  // Both ends belong to the period. For one running from 1 to 31 January, the 31st passes, while 1
  // February is refused and the last accepted date returns.
  if (date < period.StartDate || date > period.EndDate) {
    runtime::Message("Transaction Date must be between " + DayMonthYear(period.StartDate) +
                         " and " + DayMonthYear(period.EndDate) + " for this period",
                     "Warning", runtime::icon::kExclamation);
    RPT().TrDate = oldTrDate_;
    Window().Display(Control("?RPT:TrDate"));
    Window().Select(Control("?RPT:TrDate"));
    return kNotify;
  }
  // Kept apart because oldTrDate_ takes the new date before the rate period is looked up; a failed
  // lookup has to restore both.
  core::DATE previous = oldTrDate_;
  oldTrDate_ = RPT().TrDate;
  if (!typeChosen_) return kBenign;
  // Only kFailed takes the date back. With kNone the date stands and PeriodFromDate has shut OK
  // instead.
  if (PeriodFromDate() == PeriodTaken::kFailed) {
    RPT().TrDate = previous;
    oldTrDate_ = previous;
    Window().Display();
    Window().Select(Control("?RPT:TrDate"));
    return kNotify;
  }
  Window().Display();
  return kBenign;
}

int AdjustmentForm::TakeType() {
  runtime::Window& w = Window();
  Update();
  // Details tie the document to its type, so a different type is undone. Accepting the same type
  // again passes.
  if (APDETAILSEXIST(RPT().SiteID.View(), RPT().Sys) == 1 &&
      RPT().TrType.Clipped() != oldTrType_.Clipped()) {
    runtime::Message("Cannot change transaction type because this transaction has detail(s)",
                     "Warning", runtime::icon::kExclamation);
    RPT().TrType = oldTrType_.View();
    trTypeDesc_ = ReadType(RPT().TrType.View()) ? quarn::RPT1().Description.View() : "";
    w.Display();
    w.Select(Control("?TrTypeStr"));
    return kNotify;
  }
  if (!ReadType(RPT().TrType.View())) return kBenign;
  const quarn::RPTRType& type = quarn::RPT1();
  typeChosen_ = true;
  trTypeDesc_ = type.Description.View();
  // A stored document already has its number, so its numbering mode doesn't follow the new type.
  if (request == runtime::kInsertRecord) manualNumbering_ = type.Numbering.Clipped() == "1";
  core::CSTRING<6> previous = oldTrType_;
  oldTrType_ = RPT().TrType.View();
  // Unless the setting leaves the entity to the user, the type decides it, and the login's current
  // entity fills in for a type without one. A contra account that doesn't suit the new entity is
  // then cleared.
  if (clearEntity_ != 1) {
    RPT().EntityID =
        type.EntityID.IsBlank() ? quarn::GLO_CurrentEntityID().View() : type.EntityID.View();
    ShowDescriptions();
    if (RPT().COAID != 0 && !AccountSuitsEntity()) ClearContra();
    oldEntityID_ = RPT().EntityID.View();
  }
  // The new type may use another rate type, so the period is looked up again for the same date. If
  // that fails, the type and its description go back to the previous ones.
  if (RPT().TrDate != core::DATE{} && PeriodFromDate() == PeriodTaken::kFailed) {
    RPT().TrType = previous.View();
    oldTrType_ = previous;
    trTypeDesc_ = ReadType(RPT().TrType.View()) ? quarn::RPT1().Description.View() : "";
    w.Display();
    w.Select(Control("?TrTypeStr"));
    return kNotify;
  }
  AllowedPeriods();
  ApplyState();
  w.Display();
  return kBenign;
}

// A typed number another document already has is emptied; a check nobody could read
// refuses it too.
int AdjustmentForm::TakeTrNo() {
  if (!manualNumbering_ || RPT().TrNo.IsBlank()) return kBenign;
  quarn::DummyTotalsView view({quarn::dummy::kCount});
  // The document's own row is left out by site and number, since StoreHeader may already have
  // written it with this very number.
  bool asked = view.Query("select 1 where exists (select 1 from DBA.RPTransHdr where TRNo='" +
                          Quoted(RPT().TrNo.View()) + "' and not(SiteID='" + Site() +
                          "' and Sys=" + Sys() + "))");
  // Three outcomes: a free number returns here, a taken one is told and emptied, and after a
  // failed query it is emptied without the message below.
  if (asked && quarn::DUM().Long1 != 1) return kBenign;
  if (asked) {
    runtime::Message("Transaction No already exists", "Warning", runtime::icon::kExclamation);
  }
  RPT().TrNo = "";
  Window().Display(Control("?RPT:TrNo"));
  Window().Select(Control("?RPT:TrNo"));
  return kNotify;
}

int AdjustmentForm::TakeSupplier() {
  runtime::Window& w = Window();
  quarn::APSupplier& supplier = quarn::APS4();
  if (!RPT().SuppID.IsBlank()) {
    supplier = {};
    supplier.SuppID = RPT().SuppID.Clipped();
    if (!Found("APSUPPLIER", "APS4:KEY1")) {
      // An unknown supplier opens the picker. The name supplier refers to the shared APS4 buffer,
      // so after a completed choice it already holds the chosen row.
      if (Run(3, runtime::kSelectRecord) != runtime::kRequestCompleted) {
        w.Select(Control("?RPT:SuppID"));
        return kNotify;
      }
      RPT().SuppID = supplier.SuppID.View();
    }
  } else if (!w["?RPT:SuppID"].Required()) {
    return kBenign;
  }
  // Group range and block are checked only when the supplier differs from the last accepted one,
  // so a stored document whose supplier has since fallen outside the range can still be passed
  // through.
  if (RPT().SuppID.Clipped() != oldSuppID_.Clipped()) {
    // A supplier outside the login's groups isn't refused with a message: the press of the lookup
    // button is posted, so that the picker opens. oldSuppID_ stays, and the next choice is checked
    // again.
    if (supplier.GroupA_ID < Glo_FromSuppGroup() || supplier.GroupA_ID > Glo_ToSuppGroup()) {
      w.Post(runtime::event::kAccepted, Control("?CallLookup"));
      return kBenign;
    }
    if (supplier.BlockAP_ == 1) {
      RPT().SuppID = oldSuppID_.View();
      Reset(true);
      return kNotify;
    }
    // The supplier's currency is taken over only where the user could have typed one. A locked
    // field or an approved document keeps its currency.
    if (w["?RPT:CurrencyID"].IsEnabled() && RPT().Approved == 0 && !approvedByRows_) {
      RPT().CurrencyID = supplier.CurrencyID.View();
    }
    oldSuppID_ = RPT().SuppID.View();
  }
  // Posting the currency as accepted makes TakeCurrency check that it has a rate in the document's
  // period.
  if (!RPT().CurrencyID.IsBlank()) w.Post(runtime::event::kAccepted, Control("?RPT:CurrencyID"));
  w.Display();
  return kBenign;
}

void AdjustmentForm::SupplierLookup() {
  Update();
  quarn::APS4() = {};
  quarn::APS4().SuppID = RPT().SuppID.Clipped();
  if (Run(3, runtime::kSelectRecord) == runtime::kRequestCompleted) {
    RPT().SuppID = quarn::APS4().SuppID.View();
  }
  Reset(true);
  // Posted after a cancelled choice as well, so that chosen and typed suppliers go through the
  // same checks in TakeSupplier.
  Window().Post(runtime::event::kAccepted, Control("?RPT:SuppID"));
}

// The currency needs its rate in the document's rate period.
int AdjustmentForm::TakeCurrency() {
  // Without a rate period there is nothing to check against yet; choosing the period checks the
  // currency later.
  if (RPT().XRPeriod == 0) return kBenign;
  if (ReadDocumentRate(RPT().XRPeriod)) return kBenign;
  if (Window()["?RPT:CurrencyID"].IsEnabled() && RPT().Approved == 0) RPT().CurrencyID = "";
  Window().Display();
  Window().Select(Control("?RPT:CurrencyID"));
  return kNotify;
}

// The rate of the currency in the period; a missing one is told and counts as 0.
bool AdjustmentForm::ReadDocumentRate(core::LONG period) {
  std::optional<core::REAL> rate = PeriodRate(period, RPT().CurrencyID.View());
  // Set to 0 when the rate is missing, so an earlier currency's rate can't slip into
  // HomeNetAmount.
  documentRate_ = rate.value_or(0);
  if (rate) return true;
  runtime::Message("Commercial Currency Rate for Exchange Rate Period = " + std::to_string(period) +
                       " had not been set",
                   "Warning", runtime::icon::kExclamation);
  return false;
}

// The rate period of the date for the type's rate type, with its rates.
AdjustmentForm::PeriodTaken AdjustmentForm::PeriodFromDate() {
  // Needs the document's type in RPT1, whose rate type picks the period. kNone means that no
  // period covers the date; kSame that nothing had to change; kFailed that a rate is missing and
  // the caller should undo its change; kNew that the period was taken over.
  core::LONG found = RatePeriodCovering(RPT().TrDate, quarn::RPT1().XRType.View());
  if (found == 0) {
    RPT().XRPeriod = oldXRPeriod_ = dateXRPeriod_ = 0;
    runtime::Message("There is no appropriate Exchange Rate ID for this type.", "Warning",
                     runtime::icon::kExclamation);
    okShut_ = true;
    ApplyState();
    return PeriodTaken::kNone;
  }
  // Both the remembered and the shown period must match. On kSame no rate is read and okShut_
  // keeps its value.
  if (found == oldXRPeriod_ && RPT().XRPeriod == found) return PeriodTaken::kSame;
  RPT().XRPeriod = oldXRPeriod_ = dateXRPeriod_ = found;
  if (!PeriodRate(found, quarn::GLO_CCY2().View())) {
    runtime::Message("Commercial Standard Rate for Exchange Rate Period = " + std::to_string(found) +
                         " had not been set",
                     "Warning", runtime::icon::kExclamation);
    return PeriodTaken::kFailed;
  }
  okShut_ = false;
  if (!RPT().CurrencyID.IsBlank() && !ReadDocumentRate(found)) {
    // Where the currency can still be typed, it is emptied and selected, and the new period
    // stands. Where it is locked the user couldn't repair it, so the caller gets kFailed.
    if (Window().IsOpen() && Window()["?RPT:CurrencyID"].IsEnabled()) {
      RPT().CurrencyID = "";
      Window().Select(Control("?RPT:CurrencyID"));
      return PeriodTaken::kNew;
    }
    return PeriodTaken::kFailed;
  }
  ApplyState();
  return PeriodTaken::kNew;
}

// In strict rate mode the rate period may only be the period of the date or that of the
// tax invoice date; otherwise both stand for the document's own period.
void AdjustmentForm::AllowedPeriods() {
  if (allowApproveWithout_ != 0 || allowChangeRateID_ != 1) {
    dateXRPeriod_ = taxDateXRPeriod_ = RPT().XRPeriod;
    return;
  }
  // The shown rate period is saved and put back, so the window keeps the document's own period
  // whatever the searches in between leave in the buffer.
  quarn::PXXRPeriod shown = quarn::PXX3();
  bool typed = ReadType(RPT().TrType.View());
  std::string_view rateType = quarn::RPT1().XRType.View();
  // A missing date or an unreadable type gives 0, which stands for no period.
  taxDateXRPeriod_ = typed && RPT().TaxInvoiceDate != core::DATE{}
                         ? RatePeriodCovering(RPT().TaxInvoiceDate, rateType)
                         : 0;
  dateXRPeriod_ = typed && RPT().TrDate != core::DATE{} ? RatePeriodCovering(RPT().TrDate, rateType) : 0;
  quarn::PXX3() = shown;
}

int AdjustmentForm::TakeRatePeriod() {
  runtime::Window& w = Window();
  core::LONG typed = RPT().XRPeriod;
  // A value accepted again unchanged isn't checked, so a stored document can be tabbed through
  // without messages.
  if (typed == oldXRPeriod_) return kBenign;
  if (!RatePeriodAllowed(typed)) {
    RPT().XRPeriod = oldXRPeriod_;
    w.Display(Control("?RPT:XRPeriod"));
    w.Select(Control("?RPT:XRPeriod"));
    return kNotify;
  }
  oldXRPeriod_ = typed;
  // A missing standard rate is told here but doesn't undo the typed period, unlike in
  // PeriodFromDate.
  if (!PeriodRate(typed, quarn::GLO_CCY2().View())) {
    runtime::Message("Commercial Standard Rate for Exchange Rate Period = " + std::to_string(typed) +
                         " had not been set",
                     "Warning", runtime::icon::kExclamation);
  }
  // The period stays and the currency goes. OK is shut until a later period lookup or a typed
  // period succeeds and opens it again.
  if (!RPT().CurrencyID.IsBlank() && !ReadDocumentRate(typed)) {
    RPT().CurrencyID = "";
    okShut_ = true;
    ApplyState();
    w.Display();
    w.Select(Control("?RPT:CurrencyID"));
    return kNotify;
  }
  okShut_ = false;
  // The posted supplier leads on to the posted currency, so both are checked again under the new
  // period.
  if (!RPT().SuppID.IsBlank()) w.Post(runtime::event::kAccepted, Control("?RPT:SuppID"));
  return kBenign;
}

// The typed period exists; in strict rate mode it is the period of the date or that of
// the tax invoice date.
bool AdjustmentForm::RatePeriodAllowed(core::LONG typed) {
  // Comes before PXX3 is filled, because AllowedPeriods puts the old contents of that buffer back.
  // With the date in period 41 and the tax invoice date in period 42, strict mode accepts 41 and
  // 42 and refuses 43.
  AllowedPeriods();
  quarn::PXX3() = {};
  quarn::PXX3().XRPeriod = typed;
  bool strict = allowApproveWithout_ == 0 && allowChangeRateID_ == 1;
  return Found("PXXRPERIOD", "PXX3:KEY1") &&
         !(strict && typed != dateXRPeriod_ && typed != taxDateXRPeriod_);
}

void AdjustmentForm::RateLookup() {
  Update();
  // Sets the two periods that Run hands to the rate picker, which would otherwise get those of an
  // earlier date.
  AllowedPeriods();
  if (Run(1, runtime::kSelectRecord) == runtime::kRequestCompleted) {
    RPT().XRPeriod = quarn::PXX3().XRPeriod;
  }
  Reset(true);
  Window().Post(runtime::event::kAccepted, Control("?RPT:XRPeriod"));
}

// In strict rate mode a tax invoice date that leaves the rate period unfit empties it.
int AdjustmentForm::TakeTaxInvoiceDate() {
  // Done before the mode is tested, so both periods are up to date outside strict mode too.
  AllowedPeriods();
  if (allowApproveWithout_ != 0 || allowChangeRateID_ != 1) return kBenign;
  if (RPT().XRPeriod == dateXRPeriod_ || RPT().XRPeriod == taxDateXRPeriod_) return kBenign;
  runtime::Message("Exchange Rate = " + std::to_string(RPT().XRPeriod) +
                       " is not appropriate for this transaction",
                   "Warning", runtime::icon::kExclamation);
  // The remembered period is zeroed with the shown one, so the next period typed counts as a
  // change and is checked.
  RPT().XRPeriod = oldXRPeriod_ = 0;
  Window().Display();
  Window().Select(Control("?RPT:XRPeriod"));
  return kNotify;
}

// The rule of the tax method over the amounts, at their four places.
void AdjustmentForm::ApplyTaxRule() {
  // All three amounts go in and all three come back, because the tax method decides which one was
  // typed and which follow from it. With "I" the net amount is the typed one.
  quarn::RPTransHdr& h = RPT();
  AdjustmentAmounts amounts =
      ApplyAdjustmentTax(h.TaxCalc.Clipped(), {h.Taxable.Value(), h.Tax.Value(), h.NetAmt.Value()},
                         NetDrivesTax());
  h.Taxable = amounts.taxable;
  h.Tax = amounts.tax;
  h.NetAmt = amounts.net;
}

core::Decimal AdjustmentForm::HomeNetAmount() const {
  // A home-currency document needs no rate. For another currency a net amount of 1,000 at a rate
  // of 1.2 gives 1,200.0000; after a missing rate documentRate_ is 0 and so is the result.
  if (RPT().CurrencyID.Clipped() == quarn::GLO_CCY1().Clipped()) return RPT().NetAmt.Value();
  return (RPT().NetAmt.Value() * core::Decimal::FromDouble(documentRate_)).Round(4);
}

// A document being changed that nobody has approved has its approval rows built afresh
// for its home-currency net amount.
void AdjustmentForm::RebuildApprovalRows() {
  // An insert is passed over as well: its rows are built when CheckOK succeeds.
  if (request != runtime::kChangeRecord || readOnly_ || RPT().Approved == 1 || approvedByRows_) {
    return;
  }
  RebuildInvoiceApprovals(RPT(), HomeNetAmount());
  Detail(kApprovalList).ResetQueue();
  Detail(kApprovalList).SelectRow(0);
}

// A document approved by its rows keeps its amounts and tax method.
int AdjustmentForm::RefuseOnApprovedRows(std::string_view control) {
  runtime::Message("Cannot change from approved transaction.");
  // The method and both amounts return to their last accepted values before the rule runs, so the
  // tax is worked out from the restored figures and not from the refused entry.
  RPT().TaxCalc = oldTaxCalc_.View();
  RPT().Taxable = oldTaxable_;
  RPT().NetAmt = oldNetAmt_;
  ApplyTaxRule();
  ApplyState();
  Window().Display();
  Window().Select(Control(control));
  return kNotify;
}

// The approval state is read first, as a tick made meanwhile must win over this change. The header
// is stored before the approval rows are rebuilt, so the database holds the new amounts by then.
// TakeTaxable and TakeNetAmount keep the same order.
int AdjustmentForm::TakeTaxCalc() {
  ReadDocumentState();
  if (approvedByRows_) return RefuseOnApprovedRows("?RPT:TaxCalc");
  ApplyTaxRule();
  oldTaxCalc_ = RPT().TaxCalc.View();
  ApplyState();
  if (!code_.IsBlank() && !RPT().SuppID.IsBlank()) {
    // The cursor goes to the amount that the chosen method expects to be typed, once code and
    // supplier are there.
    const char* typed = RPT().TaxCalc.Clipped() == "I" ? "?RPT:NetAmt" : "?RPT:Taxable";
    Window().Select(Control(typed));
  }
  StoreHeader();
  RebuildApprovalRows();
  Window().Display();
  return kBenign;
}

int AdjustmentForm::TakeTaxable() {
  ReadDocumentState();
  if (approvedByRows_) return RefuseOnApprovedRows("?RPT:Taxable");
  ApplyTaxRule();
  StoreHeader();
  // Remembered only now that the change has passed, since RefuseOnApprovedRows returns to these
  // values.
  oldTaxable_ = RPT().Taxable.Value();
  oldNetAmt_ = RPT().NetAmt.Value();
  RebuildApprovalRows();
  ApplyState();
  // The kind's hook for a taken amount runs last, when the header is stored and the controls are
  // set.
  AmountTaken("?RPT:Taxable");
  Window().Display();
  return kBenign;
}

int AdjustmentForm::TakeNetAmount() {
  ReadDocumentState();
  if (approvedByRows_) return RefuseOnApprovedRows("?RPT:NetAmt");
  // The net amount is the typed figure just for method "I"; with other methods the rule isn't run
  // here and the entered net amount is stored as it stands.
  if (RPT().TaxCalc.Clipped() == "I") ApplyTaxRule();
  StoreHeader();
  oldTaxable_ = RPT().Taxable.Value();
  oldNetAmt_ = RPT().NetAmt.Value();
  RebuildApprovalRows();
  ApplyState();
  AmountTaken("?RPT:NetAmt");
  Window().Display();
  return kBenign;
}

// Judges the account standing in GLC7, so the caller must have read it. Setting "1" asks for the
// document's own entity; "0" asks for one between Entity1 and Entity2, so with CBN and SMJ an
// account of entity DEF suits. Under another setting no account suits.
bool AdjustmentForm::AccountSuitsEntity() const {
  std::string entity(core::Clip(quarn::GLC7().EntityID.View()));
  if (filterContraToEntity_ == "1") return entity == core::Clip(RPT().EntityID.View());
  if (filterContraToEntity_ == "0") {
    return entity >= core::Clip(quarn::GLO_Entity1().View()) &&
           entity <= core::Clip(quarn::GLO_Entity2().View());
  }
  return false;
}

// The common way out of a refused account. It reads the old account back as well, since the checks
// have overwritten GLC7 and the flags taken from it, and returns kNotify for the caller to pass
// on.
int AdjustmentForm::UndoContra() {
  RPT().COAID = oldCOAID_;
  RPT().ContraListID = oldContraListID_.View();
  code_ = ReadAccount(oldCOAID_) ? quarn::GLC7().Code.View() : "";
  ReadContraAccount();
  Window().Display();
  Window().Select(Control("?LOC:Code"));
  return kNotify;
}

// The contra account: typed or chosen from a list of the AP module, open, no system
// account, of the document's entities and allowed to the login; replacing one asks and
// takes the document's cost-centre rows away.
int AdjustmentForm::TakeContraCode() {
  std::string list;
  // A choice from the picker names its list entry exactly, while a typed code has to be searched
  // among the entries of the AP module.
  if (contraFromLookup_) {
    list = RPT().ContraListID.Clipped();
  } else {
    list = core::Trim(quarn::QueryText("select ListID from DBA.INRP_ContraAccList where Code='" +
                                       Quoted(code_.View()) + "' and Locate (Module_,'AP') > 0"));
  }
  // Used up at once, so the next typed code isn't mistaken for a choice from the picker.
  contraFromLookup_ = false;
  quarn::INRP_ContraAccList& entry = quarn::INRP();
  records::ClearRecord(entry);
  entry.ListID = list;
  if (list.empty() || !Found("INRP_CONTRAACCLIST", "INRP:INRP_ContraAccList")) return UndoContra();
  bool allowed = true;
  if (limitContraByUser_) {
    quarn::INRU() = {};
    quarn::INRU().ListID = list;
    quarn::INRU().LoginID = quarn::GLO_CurrentLogin().Clipped();
    allowed = Found("INRP_CONTRAACCLISTUSERS", "INRU:KEY1");
  }
  quarn::GLCOA& account = quarn::GLC7();
  account = {};
  account.Code = entry.Code.View();
  // The read stands first because the tests after it look at the row it puts into the buffer; a
  // failed read ends the chain.
  bool usable = Found("GLCOA", "GLC7:Code_") && account.Blocked != 1 && account.SystemAcc_ == 0 &&
                core::Clip(entry.Module_.View()).find("AP") != std::string_view::npos &&
                AccountSuitsEntity() && allowed;
  if (!usable) return UndoContra();
  // Copied out because account refers to the shared GLC7 buffer, which later reads overwrite.
  core::LONG chosen = account.COAID;
  bool fixed = account.FixedCcy == 1;
  std::string fixedCurrency(core::Clip(account.CurrencyID.View()));
  // The same account reached through another list entry changes just the list number: no question
  // is asked and the cost-centre rows stay.
  if (chosen == oldCOAID_) {
    RPT().ContraListID = list;
    oldContraListID_ = list;
  } else {
    // The first account of a document has nothing to replace, so the refusals and the question
    // below are skipped.
    if (oldCOAID_ != 0) {
      bool approved = RPT().Approved == 1 || approvedByRows_;
      // A fixed currency would overwrite the document's further down, which an approved document
      // can't allow: approved in USD, it refuses an account fixed to EUR.
      if (approved && fixed && fixedCurrency != RPT().CurrencyID.Clipped()) {
        runtime::Message("Cannot replace because this COAID has fixed currency which is "
                         "different with transaction's currency.",
                         "Warning", runtime::icon::kExclamation);
        return UndoContra();
      }
      if (approved && quarn::QueryCount("select count (*) from DBA.GLCOACC where CC_ID='0' and "
                                        "COAID=" + std::to_string(chosen)) > 0) {
        runtime::Message("Cannot replace because this COAID has default \"0\" Cost Center ID.",
                         "Warning", runtime::icon::kExclamation);
        return UndoContra();
      }
      if (runtime::Message("Changing account code will automatically replace cost center detail "
                           "and|cannot be cancelled.|Do you want to continue?",
                           "Question", runtime::icon::kQuestion,
                           runtime::button::kYes | runtime::button::kNo,
                           runtime::button::kNo) != runtime::button::kYes) {
        return UndoContra();
      }
      // Deletes in the database right away, so cancelling the form later doesn't bring the rows
      // back. The header with the new account is stored just below for the same reason.
      quarn::SendStatement("delete from DBA.RPTRCCDtl where SiteID='" + Site() + "' and Sys=" + Sys());
    }
    RPT().COAID = chosen;
    RPT().ContraListID = list;
    oldCOAID_ = chosen;
    oldContraListID_ = list;
    if (fixed) RPT().CurrencyID = fixedCurrency;
    StoreHeader();
  }
  code_ = entry.Code.View();
  ReadContraAccount();
  ApplyState();
  Window().Display();
  const char* typed = RPT().TaxCalc.Clipped() == "I" ? "?RPT:NetAmt" : "?RPT:Taxable";
  if (Window()[typed].IsEnabled()) Window().Select(Control(typed));
  return kBenign;
}

void AdjustmentForm::ContraLookup() {
  Update();
  quarn::INRP() = {};
  quarn::INRP().Code = code_.Clipped();
  // Set before the picker runs, because Run passes it on as an argument and TakeContraCode later
  // reads it to trust the chosen list number. A cancelled choice takes it back.
  contraFromLookup_ = true;
  if (Run(4, runtime::kSelectRecord) == runtime::kRequestCompleted) {
    code_ = quarn::INRP().Code.View();
    RPT().ContraListID = quarn::INRP().ListID.View();
    Window().Post(runtime::event::kAccepted, Control("?LOC:Code"));
  } else {
    contraFromLookup_ = false;
  }
  Reset(true);
}

void AdjustmentForm::ClearContra() {
  RPT().COAID = 0;
  RPT().ContraListID = "";
  // With the remembered account at 0 as well, the next one counts as the first and TakeContraCode
  // asks no question about replacing.
  oldCOAID_ = 0;
  oldContraListID_ = "";
  code_ = "";
  ReadContraAccount();
  Window().Select(Control("?LOC:Code"));
}

// The entity keeps a contra account that suits it; one that does not goes, unless the
// document has cost-centre rows, which keep the previous entity.
int AdjustmentForm::TakeEntity() {
  ShowDescriptions();
  // ReadAccount puts the account into GLC7 for the tests that follow it. A blocked or system
  // account is left in place here, whatever the entity.
  if (RPT().COAID != 0 && ReadAccount(RPT().COAID) && quarn::GLC7().Blocked != 1 &&
      quarn::GLC7().SystemAcc_ == 0 && !AccountSuitsEntity()) {
    if (HasRowsOf("RPTRCCDtl")) {
      runtime::Message("Cannot change entity. This transaction has cost center details", "Warning",
                       runtime::icon::kExclamation);
      RPT().EntityID = oldEntityID_.View();
      ShowDescriptions();
      Window().Display();
      return kNotify;
    }
    ClearContra();
  }
  oldEntityID_ = RPT().EntityID.View();
  ApplyState();
  Window().Display();
  return kBenign;
}

// A value of an analysis field with a value list must be in it and not blocked.
int AdjustmentForm::TakeAnalysisValue(int field) {
  return TakeHeaderExtraValue(Window(), field, analysisDesc_) ? kBenign : kNotify;
}

void AdjustmentForm::AnalysisLookup(int field) {
  Update();
  core::CSTRING<81>* values[] = {&RPT().STRING1, &RPT().STRING2, &RPT().STRING3, &RPT().STRING4};
  ClearHeaderExtraChoices();
  // Fields 0 to 3 are lookups 5 to 8, so field 2 runs lookup 7 and fills STRING3.
  if (Run(5 + field, runtime::kSelectRecord) == runtime::kRequestCompleted) {
    *values[field] = ChosenHeaderExtraValue(field);
  }
  ShowDescriptions();
  Reset(true);
}

// The cost-centre window of the document, editable while the contra account is.
void AdjustmentForm::CostCentres() {
  Update();
  StoreHeader();
  // The argument is the edit flag of the cost-centre window: 0 disables its entry controls and
  // lets it close without the total check.
  const core::ProcedureValue arguments[] = {ContraEditable(Facts()) ? 1LL : 0LL};
  OpenNeighbour("APTRCCDTL", arguments);
  Reset(true);
}

void AdjustmentForm::ChangeAmount() {
  Update();
  runtime::GlobalRequest() = runtime::kChangeRecord;
  OpenNeighbour("FAPCHGAMOUNT");
  // The called window may have changed the stored document, so the header is read back before
  // anything here can store the old amounts over it.
  ReadHeaderAgain();
  Reset(true);
}

void AdjustmentForm::PaymentSchedule() {
  Update();
  StoreHeader();
  TAPPMTSCH();
  Reset(true);
}

void AdjustmentForm::RemarksForm() {
  // The right depends on what is being done to the remark, so the global request must still hold
  // the insert, change or delete when this runs.
  OpenRemarksForm(Held(RemarksRight(runtime::GlobalRequest())) && !readOnly_);
}

// An empty analysis field with its value list and visible lookup stops OK and Approve,
// on a document neither void nor approved by its rows.
bool AdjustmentForm::RequiredAnalysisGiven() {
  ReadDocumentState();
  if (RPT().Void_ == 1 || approvedByRows_) return true;
  return HeaderExtraFieldsGiven(Window(),
                                {kAnalysisButtons[0], kAnalysisButtons[1], kAnalysisButtons[2],
                                 kAnalysisButtons[3]},
                                hiddenByForm_);
}

// Analysis fields standing for cost-centre numbers must name open cost centres of them.
bool AdjustmentForm::AnalysisCostCentresExist() {
  if (!extraFieldAsCC_ || RPT().Approved == 1 || RPT().Void_ == 1) return true;
  return HeaderExtraFieldsNameCostCentres(Window(), analysisDesc_, runtime::icon::kExclamation);
}

// The checks of OK, in their order; each refusal selects its field.
int AdjustmentForm::CheckOK() {
  // Documents that this form won't change pass without checks, so even an incomplete one can be
  // closed or deleted.
  if (readOnly_ || request == runtime::kViewRecord || request == runtime::kDeleteRecord) {
    return kBenign;
  }
  runtime::Window& w = Window();
  Update();
  quarn::RPTransHdr& h = RPT();
  auto refuse = [&](const char* control) {
    w.Select(Control(control));
    return kNotify;
  };
  std::string method = h.TaxCalc.Clipped();
  if (h.TrDate == core::DATE{}) return refuse("?RPT:TrDate");
  if (!typeChosen_) return refuse(request == runtime::kInsertRecord ? "?TrTypeStr" : "?TrTypeStr2");
  if (manualNumbering_ && request == runtime::kInsertRecord) {
    // A number beginning with ":" counts as not typed and is emptied, so the next test asks for a
    // real one.
    if (h.TrNo.Clipped().starts_with(":")) h.TrNo = "";
    if (h.TrNo.IsBlank()) return refuse("?RPT:TrNo");
  }
  if (h.SuppID.IsBlank()) return refuse("?RPT:SuppID");
  if (h.CurrencyID.IsBlank()) return refuse("?RPT:CurrencyID");
  if (h.XRPeriod == 0) return refuse("?RPT:XRPeriod");
  if (method.empty()) return refuse("?RPT:TaxCalc");
  // The amount that must not be zero is the typed one: net for method "I", taxable for the others.
  // A kind may waive this through AmountRequired.
  if (AmountRequired() && (method == "I" ? h.NetAmt.Value().IsZero() : h.Taxable.Value().IsZero())) {
    return refuse(method == "I" ? "?RPT:NetAmt" : "?RPT:Taxable");
  }
  if (code_.IsBlank()) return refuse("?LOC:Code");
  ReadDocumentState();
  if (h.Approved == 0 && h.Void_ == 0) {
    // The rows stand in the database: the header's taxable goes there first.
    StoreHeader();
    // The function has to answer 0; anything else sends the user to the cost-centre button.
    if (quarn::QueryCount("Select DBA.RPTRHdr_CheckCC('" + Site() + "'," + Sys() + ")") != 0) {
      runtime::Message("Cost Center total must be same with taxable", "Warning",
                       runtime::icon::kExclamation);
      return refuse("?CC");
    }
  }
  if (!RequiredAnalysisGiven()) return kNotify;
  if (!AnalysisCostCentresExist()) return kNotify;
  if (!KindChecksPass()) return kNotify;
  // Stored again after the last check, so changes made during the checks are kept, and then read
  // back so the approval rows are built from what the database holds.
  StoreHeader();
  ReadHeaderAgain();
  ReadDocumentState();
  // This also covers new documents, and ApproveNewDocument later looks for the login among these
  // rows.
  if (h.Approved == 0 && !approvedByRows_) RebuildInvoiceApprovals(h, HomeNetAmount());
  Reset(true);
  return kBenign;
}

// Completing an insert draws the type's number first; an empty number keeps the form
// open and stores nothing more.
int AdjustmentForm::TakeCompleted() {
  if (request == runtime::kInsertRecord) {
    // The number comes before the approval, so a document isn't approved while it still lacks one.
    if (int result = DrawNumber(); result != kBenign) return result;
    ApproveNewDocument();
  }
  // The base method writes the header next, so the marks are taken from the database at the last
  // moment.
  KeepStoredFlags();
  return FormWindow::TakeCompleted();
}

int AdjustmentForm::DrawNumber() {
  // Nothing is drawn for a type with typed numbers, nor when the type can't be read; the document
  // completes with the number it has.
  if (!ReadType(RPT().TrType.View()) || quarn::RPT1().Numbering.Clipped() == "1") return kBenign;
  std::string number = RPTRTYPEGETNEWTRNO(RPT().TrType.View(), quarn::GLO_CurrentPeriod());
  if (core::Trim(number).empty()) {
    Window().Select(Control("?RPT:TrDate"));
    return kNotify;
  }
  RPT().TrNo = number;
  Window().Display(Control("?RPT:TrNo"));
  // Stored at once, so the approval that follows finds the number in the database.
  StoreHeader();
  return kBenign;
}

// "Immediate Approve" on a new document ticks the login's own row after the kind's
// checks; a refusal leaves the document unapproved.
void AdjustmentForm::ApproveNewDocument() {
  // The tick may be preset from the global default, so a hidden box counts as not ticked: the user
  // couldn't have seen it.
  if (immediateApprove_ != 1 || Window()["?LOC:ImmediateApprove"].IsHiddenInWindow()) return;
  quarn::RPA() = {};
  quarn::RPA().SiteID = RPT().SiteID.View();
  quarn::RPA().Sys = RPT().Sys;
  quarn::RPA().ApproverID = quarn::GLO_CurrentLogin().Clipped();
  // A login that isn't among the document's approvers has no row here, and the document simply
  // stays unapproved.
  if (!Found("RPTRHDRAPPROVAL", "RPA:KEY2")) return;
  ApproveAtOnce(ApprovalHooks(), kind_.immediateApproval);
}

// The header as the form holds it, never with approval, posting, void or print marks the
// database has changed meanwhile.
void AdjustmentForm::StoreHeader() {
  if (readOnly_ || request == runtime::kViewRecord) return;
  Update();
  // Runs after Update has moved the window's values into the buffer and before the write, so old
  // marks held by the form can't overwrite newer ones.
  KeepStoredFlags();
  FileManager::ForFile("RPTRANSHDR").Update();
}

void AdjustmentForm::KeepStoredFlags() { KeepStoredMarks(RPT()); }

void AdjustmentForm::ReadHeaderAgain() {
  // The qualifier picks the free function; without it the method would call itself.
  torva::ReadHeaderAgain();
  RefreshRecords();
}

InvoiceApprovalHooks AdjustmentForm::ApprovalHooks() {
  // The functions capture this form, so the hooks must not outlive it. They let the shared
  // approval checks store, select and ask without knowing the form.
  InvoiceApprovalHooks hooks;
  hooks.storeHeader = [this] { StoreHeader(); };
  hooks.focus = [this](std::string_view control) { Window().Select(Control(control)); };
  hooks.requiredAnalysis = [this] { return RequiredAnalysisGiven(); };
  hooks.analysisCostCentres = [this] { return AnalysisCostCentresExist(); };
  hooks.chainUnchanged = [this] {
    quarn::RPA() = {};
    quarn::RPA().SiteID = RPT().SiteID.View();
    quarn::RPA().Sys = RPT().Sys;
    quarn::RPA().ApproverNo = approverNo_;
    // The row noted when the button was pressed must still exist, belong to the login and stand in
    // the same group. Letter case is ignored, so "Admin" and "ADMIN" are the same approver.
    bool same = Found("RPTRHDRAPPROVAL", "RPA:PK") &&
                core::Upper(quarn::RPA().ApproverID.Clipped()) ==
                    core::Upper(quarn::GLO_CurrentLogin().Clipped()) &&
                quarn::RPA().GroupNo == groupNo_;
    if (same) return true;
    runtime::Message("Approval list changed, Please approve again!", "Information",
                     runtime::icon::kAsterisk);
    Reset(true);
    return false;
  };
  hooks.approverOrder = [this] {
    // Reads the chain afresh, so ticks made by others since the form opened count in the order.
    ApprovalChain chain = ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys);
    return chain.ForApprover(approverNo_, groupNo_).MayApprove();
  };
  return hooks;
}

// The Approve button acts on the highlighted row: unapproving a paid document is refused,
// approving runs the kind's checks in their order; then the row is ticked or unticked.
void AdjustmentForm::ApproveButton() {
  Update();
  // Fills RPA from the highlighted row; whether the press approves or unapproves is read from it
  // on the next line.
  TakeApprovalRow();
  bool unapproving = quarn::RPA().Approved == 1;
  if (RPT().COAID == 0) {
    Window().Select(Control("?LOC:Code"));
    return;
  }
  if (unapproving) {
    if (UnapproveRefused()) return;
    ApprovalChain chain = ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys);
    if (!chain.ForApprover(approverNo_, groupNo_).MayUnapprove()) return;
    // Worked out before the row is unticked, while RPA still describes the approver whose tick is
    // taken away.
    bool own = core::Upper(quarn::RPA().ApproverID.Clipped()) ==
               core::Upper(quarn::GLO_CurrentLogin().Clipped());
    // When the untick fails the method leaves here, so no unapproval is logged that didn't happen.
    if (!ApprovalChain::Untick(RPT().SiteID.View(), RPT().Sys, approverNo_)) return;
    LogUnapproval(own, RPT().TrNo.View());
  } else {
    if (!CheckInvoiceApproval(kind_.buttonApproval, ApprovalHooks())) return;
    if (!ApprovalChain::Tick(RPT().SiteID.View(), RPT().Sys, approverNo_)) return;
  }
  // Ticking happens in the database, so header and approval state are read back before the
  // controls follow them.
  ReadHeaderAgain();
  ReadDocumentState();
  Detail(kApprovalList).ResetQueue();
  ApplyState();
  Window().Display();
}

// An approved document whose instalments are paid against keeps its approval.
bool AdjustmentForm::UnapproveRefused() { return RPT().Approved == 1 && PaidDocumentStands(); }

void AdjustmentForm::TakeApprovalRow() {
  if (!TakeHighlightedApprovalRow(Detail(kApprovalList))) return;
  // Row number and group together identify the row for the later checks, which compare them with a
  // chain read anew.
  approverNo_ = quarn::RPA().ApproverNo;
  groupNo_ = quarn::RPA().GroupNo;
}

// The approval and remarks lists show the document in the header buffer.
quarn::BrowseSetUp AdjustmentForm::SetUpOf(size_t index) {
  return HeaderListSetUp(FormWindow::SetUpOf(index), index, [this] { RemarksForm(); });
}

// Quick entry: the next document starts from the default type with empty supplier,
// contra account and amounts, in the same window.
void AdjustmentForm::StartNextRow() {
  quarn::APS4() = {};
  quarn::PXX3() = {};
  quarn::GLC7() = {};
  code_ = "";
  for (auto& d : analysisDesc_) d = "";
  oldSuppID_ = "";
  oldCOAID_ = 0;
  oldContraListID_ = "";
  // With the remembered period at 0, PeriodFromDate can't answer kSame, so the rates are read for
  // the next document too.
  oldXRPeriod_ = 0;
  approvedByRows_ = false;
  accountHasCostCentres_ = contraFixedCurrency_ = false;
  RPT().TaxCalc = "N";
  oldTaxCalc_ = "N";
  RPT().TrNo = "";
  RPT().EntryTime_DATE = core::Date::Today();
  RPT().EntryTime_TIME = core::Time::Now();
  RPT().Added_by = quarn::GLO_CurrentLogin().Clipped();
  ReadDefaultType();
  RPT().TrDate = quarn::QueryDate("select current date");
  if (typeChosen_ && RPT().TrDate != core::DATE{}) PeriodFromDate();
  quarn::GLO_SiteID() = RPT().SiteID.View();
  quarn::GLO_Sys() = RPT().Sys;
  // The filters of both lists still name the previous document, so they are built again from the
  // new header before the lists reload.
  for (size_t i = 0; i < 2; ++i) {
    quarn::BrowseSetUp setUp = SetUpOf(i);
    Detail(i).SetWhereClause(setUp.whereClause);
    Detail(i).ResetQueue();
  }
  RefreshRecords();
  ApplyState();
  Window().Display();
}

}  // namespace torva
