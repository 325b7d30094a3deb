#include "torva/purchase/PurchaseInvoiceForm.h"

#include <string>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Date.h"
#include "platform/core/Picture.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/GETDETAILAPPROVED.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlFailure.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/IN.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DocumentContext.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/frame/NewNumbers.h"
#include "torva/frame/ReadByKey.h"
#include "torva/lookups/DocumentWindows.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/posting/ApprovalChain.h"
#include "torva/purchase/ApprovalRebuild.h"
#include "torva/purchase/HeaderExtraFields.h"
#include "torva/purchase/HeaderFormParts.h"
#include "torva/purchase/InvoiceApproval.h"
#include "torva/purchase/InvoiceFormSupport.h"
#include "torva/purchase/PurchaseProcedures.h"
#include "torva/purchase/PurchaseWindows.h"
#include "torva/purchase/RatePeriods.h"
#include "torva/purchase/TaxDateLimit.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {

using classlib::FileManager;
using namespace invoice_form;

namespace {

// Whether the login may use the type in the RPTRType buffer for a purchase invoice.
bool TypeUsable() {
  quarn::RPU() = {};
  quarn::RPU().TrType = quarn::RPT1().TrType.View();
  quarn::RPU().LoginID = quarn::GLO_CurrentLogin().Clipped();
  return Found("RPTRTYPEUSERS", "RPU:PK") && quarn::RPT1().TransCode == 1 &&
         quarn::RPT1().System_ != 1;
}

}  // namespace

PurchaseInvoiceForm::PurchaseInvoiceForm(const FormProfile& profile, runtime::Window& window,
                                         core::SHORT parameter)
    : FormWindow(profile, window), parameter_(parameter) {
  window.Bind("LOC:TrType", trType_);
  window.Bind("LOC:TrType2", trType2_);
  window.Bind("LOC:EntityDesc", entityDesc_);
  window.Bind("SuppName", suppName_);
  window.Bind("LOC:ImmediateApprove", immediateApprove_);
  window.Bind("LOC:ApprovalSetDesc", approvalSetDesc_);
  window.Bind("LOC:SequentialText", sequentialText_);
  window.Bind("LOC:PartialText", partialText_);
  for (size_t k = 0; k < efDesc_.size(); ++k) {
    window.Bind("EFDesc" + std::to_string(k + 1) + "_", efDesc_[k]);
  }
  clearEntity_ = SettingNumber("UseClearEntityOnTRType_", "0");
  BindName("Loc:ClearEntity", &clearEntity_);
  // The names the type and entity drops' filters read.
  BindName("Glo:CurrentLogin", &quarn::GLO_CurrentLogin());
  BindName("Glo:CurrentSiteID", &quarn::GLO_CurrentSiteID());
  BindName("Glo:Entity1", &quarn::GLO_Entity1());
  BindName("Glo:Entity2", &quarn::GLO_Entity2());
  BindName("RPT:TRType", &RPT().TrType);
}

// The caption tells what the form does with the invoice.
void PurchaseInvoiceForm::Ask() {
  switch (request) {
    case runtime::kViewRecord:
      Window().SetCaption("View Record");
      break;
    case runtime::kInsertRecord:
      Window().SetCaption("PurchaseInvoice - Record Will Be Added");
      break;
    case runtime::kChangeRecord:
      Window().SetCaption("PurchaseInvoice - Record Will Be Changed");
      break;
    default:
      break;
  }
  WindowManager::Ask();
}

// A new invoice: the login's site, period and entity, the A/P default type, no tax.
void PurchaseInvoiceForm::PrimeFields() {
  quarn::RPTransHdr& h = RPT();
  h.SiteID = quarn::GLO_CurrentSiteID().View();
  h.PeriodID = quarn::GLO_CurrentPeriod();
  h.EntityID = quarn::GLO_CurrentEntityID().View();
  h.TrType = quarn::GLO_APDefaultJournalType().View();
  h.TaxCalc = "N";
  h.TransCode = 1;
  h.Added_by = quarn::GLO_CurrentLogin().Clipped();
  // Not yet numbered: the provisional number marks it until the type's number is drawn.
  h.TrNo = ":";
  oldTaxCalc_ = "N";
  FormWindow::PrimeFields();
}

// An approved or partly approved invoice is not deleted.
int PurchaseInvoiceForm::PrimeUpdate() {
  if (request == runtime::kDeleteRecord &&
      (RPT().Approved == 1 ||
       quarn::GETDETAILAPPROVED(RPT().SiteID.View(), RPT().Sys, "RP") == 1)) {
    runtime::Message("Cannot delete approved record.", "Warning", runtime::icon::kExclamation);
    response = runtime::kRequestCancelled;
    return kNotify;
  }
  int result = FormWindow::PrimeUpdate();
  if (result == kBenign && request == runtime::kInsertRecord && RPT().TrNo.Clipped() == ":") {
    RPT().TrNo = ":" + std::to_string(RPT().Sys);
  }
  return result;
}

int PurchaseInvoiceForm::OpenedForm() {
  runtime::Window& w = Window();
  locRequest_ = static_cast<core::SHORT>(request);
  readOnly_ = request == runtime::kChangeRecord && parameter_ == 1;
  if (readOnly_) insertAction = changeAction = deleteAction = 0;
  ReadSettings();
  std::string price = quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
  for (const char* total : {"?VSUMRP:GrossAmt", "?VSUMRP:DiscRnd", "?RPT:Tax", "?RPT:NetAmt"}) {
    w[total].SetPicture(price);
  }
  w["?List"].SetColumnPicture(6, price);
  w["?List"].SetColumnPicture(4, Setting("AP_QtyFormat", "2") == "4" ? "@n-25.4" : "@n-25.2");
  oldTaxInvoiceNo_ = RPT().TaxInvoiceNo.View();
  ShowExtraFields();
  immediateApprove_ = quarn::GLO_APImmediateApprove();
  if (request == runtime::kInsertRecord) {
    OpenNewInvoice();
  } else if (request == runtime::kChangeRecord) {
    OpenStoredInvoice();
  }
  ReadPeriod();
  if (RPT().TaxCalc.Clipped() == "N") ClearTaxFields();
  ShowDescriptions();
  w["?List:2"].SetIconName(1, "~Yes3.ico");
  if (request == runtime::kChangeRecord) {
    // A stored invoice keeps its type: both type drops offer only it.
    for (size_t drop : {size_t{1}, size_t{2}}) {
      DropList(drop).SetFilter(
          "RPT1:TransCode=1 and RPU:LoginID = Glo:CurrentLogin and RPT1:TRType = RPT:TRType");
    }
  }
  quarn::GLO_SiteID() = RPT().SiteID.View();
  quarn::GLO_Sys() = RPT().Sys;
  quarn::GLO_APP() = "RP";
  RefreshRecords();
  ApplyState();
  w.Display();
  return kBenign;
}

void PurchaseInvoiceForm::ReadSettings() {
  quickForm_ = SettingNumber("AP_QuickForm1", "0");
  parentSupplier_ = SettingNumber("AP_UseParentSupplier", "1");
  enforceServerDate_ = SettingNumber("AP_ENFORCE_SERVER_DATE", "0") != 0;
  allowChangeRateID_ = SettingNumber("AP_AllowChangePurchaseRateID", "0");
  allowApproveWithout_ = SettingNumber("AP_AllowApprovePurchaseWithout", "1");
  extraFieldAsCC_ = Setting("PR_ExtraFieldAsCC", "0") != "0";
  if (request == runtime::kInsertRecord && quickForm_ == 1) insertAction = classlib::kInsertBatch;
}

// The extra-fields tab shows when the company named any header analysis field; each
// field shows when the purchase invoice uses it, its lookup when the set-up asks.
void PurchaseInvoiceForm::ShowExtraFields() {
  hiddenByForm_ = ShowHeaderExtraFields(
      Window(), {.tab = "?Tab5",
                 .lookupButtons = {"?CallLookup:2", "?CallLookup:4", "?CallLookup:5",
                                   "?CallLookup:6"},
                 .descriptionPrefix = "?EFDesc",
                 .descriptionSuffix = "_",
                 .headerTransaction = "Purchase Invoice",
                 .projection = "*"});
}

void PurchaseInvoiceForm::ShowDescriptions() {
  HeaderDescriptions d = ReadHeaderDescriptions();
  for (size_t k = 0; k < efDesc_.size(); ++k) efDesc_[k] = d.analysis[k];
  entityDesc_ = d.entity;
}

void PurchaseInvoiceForm::OpenNewInvoice() {
  orderLines_ = 0;
  oldProjectID_ = oldCurrencyID_ = oldSuppID_ = oldEntityID_ = "";
  oldOrderNo_ = "";
  oldTrDate_ = {};
  oldTOP_ID_ = "0";
  curXRPeriod_ = curXRPeriodTax_ = 0;
  RPT().PriceID = "";
  ReadDefaultType();
  // The date is the server's; its rule then takes the rate periods of the date.
  RPT().TrDate = quarn::QueryDate("select current date");
  Window().Post(runtime::event::kAccepted, Control("?RPT:TrDate"));
}

// The default type sets the tax calculation; a type the login may use also the entity,
// the numbering and whether the invoice settles an order or keeps a project.
void PurchaseInvoiceForm::ReadDefaultType() {
  typeUsable_ = false;
  useOrder_ = useProject_ = 0;
  if (!ReadType(RPT().TrType.View())) {
    trType_ = "";
    return;
  }
  RPT().TaxCalc = quarn::RPT1().TaxCalc.Clipped();
  trType_ = quarn::RPT1().Description.View();
  if (!TypeUsable()) return;
  typeUsable_ = true;
  if (clearEntity_ == 1 || quarn::RPT1().EntityID.IsBlank()) {
    RPT().EntityID = quarn::GLO_CurrentEntityID().View();
  } else {
    RPT().EntityID = quarn::RPT1().EntityID.View();
  }
  Window()["?RPT:TrNo"].SetDisabled(quarn::RPT1().Numbering.Clipped() != "1");
  useProject_ = quarn::RPT1().UseProject;
  useOrder_ = quarn::RPT1().UseOrder;
  oldTrType_ = RPT().TrType.View();
  oldTaxCalc_ = RPT().TaxCalc.View();
}

void PurchaseInvoiceForm::OpenStoredInvoice() {
  immediateApprove_ = 0;
  Window()["?RPT:TrNo"].Disable();
  oldProjectID_ = RPT().ProjectID.View();
  oldOrderNo_ = RPT().OrderNo.View();
  oldTrType_ = RPT().TrType.View();
  oldTOP_ID_ = RPT().TOP_ID.View();
  oldSuppID_ = RPT().SuppID.View();
  quarn::APS1() = {};
  quarn::APS1().SuppID = RPT().SUPPTAXTO.View();
  suppName_ = Found("APSUPPLIER2", "APS1:KEY1") ? quarn::APS1().SuppName.View() : "";
  typeUsable_ = ReadType(RPT().TrType.View());
  trType2_ = typeUsable_ ? quarn::RPT1().Description.View() : "";
  if (typeUsable_) {
    useOrder_ = quarn::RPT1().UseOrder;
    ReadOrderLines();
    useProject_ = quarn::RPT1().UseProject;
    ReadApprovalCharacteristics();
  }
  oldTaxInvoiceDate_ = RPT().TaxInvoiceDate;
  oldEntityID_ = RPT().EntityID.View();
  curXRPeriod_ = RPT().XRPeriod;
  curXRPeriodTax_ = RPT().XRPeriodTax;
  ReadOpeningRates();
  oldTrDate_ = RPT().TrDate;
  oldCurrencyID_ = RPT().CurrencyID.View();
  oldTaxCalc_ = RPT().TaxCalc.View();
  ReadDocumentState();
  ReadAdvanceState();
}

// Lines taken from receivings fix the supplier, currency and tax calculation.
void PurchaseInvoiceForm::ReadOrderLines() {
  std::string answer =
      quarn::QueryText("select isnull((select first 1 from DBA.RPTransDtl where " + ThisInvoice() +
                       " and ShipmentTRNo<>'' and ShipmentLineNo<>0 order by 1),0)");
  orderLines_ = core::Trim(answer) == "1" ? 1 : 0;
}

// The approval set's kind as it governs the invoice now.
void PurchaseInvoiceForm::ReadApprovalCharacteristics() {
  ApprovalChain chain = ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys);
  const GoverningRow& row = chain.Governing();
  if (row.key != 0) {
    sequential_ = row.sequential ? 1 : 0;
    byGroup_ = row.byGroup ? 1 : 0;
    sequentialText_ = row.SequenceLabel();
    partialText_ = row.PartialLabel();
  }
  quarn::PXA() = {};
  quarn::PXA().AppSetID = quarn::RPT1().AppSetID.View();
  approvalSetDesc_ = Found("PXAPPROVALSET", "PXA:KEY1") ? quarn::PXA().Description.View() : "";
}

void PurchaseInvoiceForm::ReadDocumentState() {
  partlyApproved_ =
      RPT().Approved == 0 && quarn::GETDETAILAPPROVED(RPT().SiteID.View(), RPT().Sys, "RP") == 1;
}

// Advance allocations and lines from an order fix the currency.
void PurchaseInvoiceForm::ReadAdvanceState() {
  advanceAllocated_ = linesWithOrder_ = false;
  if (RPT().Approved == 1 || RPT().Void_ == 1 || readOnly_) return;
  auto untitled = quarn::SqlFailure::Untitled();
  advanceAllocated_ = quarn::QueryCount("select 1 from DBA.RPAdvAllocation where SiteID = '" +
                                            Quoted(RPT().SiteID.View()) +
                                            "' and Sys = " + std::to_string(RPT().Sys),
                                        untitled) >= 1;
  if (!advanceAllocated_) useOrder_ = quarn::RPT1().UseOrder;
  linesWithOrder_ = quarn::QueryCount("select 1 from DBA.RPTransDtl where SiteID = '" +
                                          Quoted(RPT().SiteID.View()) + "' and Sys = " +
                                          std::to_string(RPT().Sys) + " and Orderno <>''",
                                      untitled) == 1;
}

// The current period's A/P status is the one every state rule of the form tests.
void PurchaseInvoiceForm::ReadPeriod() {
  quarn::PXP() = {};
  quarn::PXP().PeriodID = quarn::GLO_CurrentPeriod();
  if (!Found("PXPERIOD", "PXP:KEY1")) quarn::PXP() = {};
  periodAPStatus_ = quarn::PXP().AP_Status;
}

// Without tax the tax rate period, number, slip and submit dates are cleared; the tax
// invoice date keeps its value.
void PurchaseInvoiceForm::ClearTaxFields() {
  if (readOnly_ || request == runtime::kViewRecord) return;
  RPT().XRPeriodTax = 0;
  curXRPeriodTax_ = 0;
  RPT().TaxInvoiceNo = "";
  RPT().TAXDEDUCTIONSLIP = "";
  RPT().TaxSubmitDate = {};
  RPT().DEDUCTIONSLIPDATE = {};
}

// The records the window shows, read again whenever it refreshes.
void PurchaseInvoiceForm::RefreshRecords() {
  if (!ReadType(RPT().TrType.View())) quarn::RPT1() = {};
  quarn::RPP() = {};
  quarn::RPP().SiteID = RPT().SiteID.View();
  quarn::RPP().Sys = RPT().Sys;
  if (!Found("RPPMTSCH", "RPP:TOPK")) quarn::RPP() = {};
  quarn::APS4() = {};
  quarn::APS4().SuppID = RPT().SuppID.View();
  if (!Found("APSUPPLIER", "APS4:KEY1")) quarn::APS4() = {};
  quarn::VSUMRP() = {};
  quarn::VSUMRP().SiteID = RPT().SiteID.View();
  quarn::VSUMRP().Sys = RPT().Sys;
  if (!Found("VSUMRPTRANSDTL", "VSUMRP:PK_")) quarn::VSUMRP() = {};
  quarn::PTAX() = {};
  quarn::PTAX().XRPeriod = RPT().XRPeriodTax;
  if (!Found("PXXRPERIODTAX", "PTAX:KEY1")) quarn::PTAX() = {};
  quarn::PXX3() = {};
  quarn::PXX3().XRPeriod = RPT().XRPeriod;
  if (!Found("PXXRPERIOD", "PXX3:KEY1")) quarn::PXX3() = {};
}

void PurchaseInvoiceForm::Reset(bool force) {
  if (Window().IsOpen() && !Window().AcceptAll()) RefreshRecords();
  FormWindow::Reset(force);
}

HeaderFacts PurchaseInvoiceForm::Facts() {
  const quarn::RPTransHdr& h = RPT();
  HeaderFacts f;
  f.rights = HasRights() ? Rights().Mask() : ~core::LONG{0};
  f.supervisor = accesslib::ds_CurrentLevel(quarn::AppNumQueue()) == kSupervisorLevel;
  f.inserting = request == runtime::kInsertRecord;
  f.readOnly = readOnly_ || request == runtime::kViewRecord;
  f.approved = h.Approved == 1;
  f.partlyApproved = partlyApproved_;
  f.isVoid = h.Void_ == 1;
  f.posted = h.Posted == 1;
  f.periodAPStatus = periodAPStatus_;
  f.orderLines = orderLines_ == 1;
  f.useOrder = useOrder_ == 1;
  f.hasOrderNo = !h.OrderNo.IsBlank();
  f.typeUsable = typeUsable_;
  f.advanceAllocated = advanceAllocated_;
  f.linesWithOrder = linesWithOrder_;
  f.taxCalc = h.TaxCalc.Clipped();
  f.foreignCurrency = h.CurrencyID.Clipped() != quarn::GLO_CCY1().Clipped();
  f.taxAdjCreated = h.TaxAdjCreated == 1;
  f.taxInvoiceDateSet = h.TaxInvoiceDate != core::DATE{};
  f.budgetException = h.BUDGETEXCEPTION == 1;
  f.lockedHeader = h.LockedHeader == 1;
  f.useProject = useProject_ == 1;
  f.taxCancel = h.TaxCancel == 1;
  f.taxInvoiceNoSet = !h.TaxInvoiceNo.IsBlank();
  f.headerComplete =
      !h.SuppID.IsBlank() && !h.CurrencyID.IsBlank() && !h.TOP_ID.IsBlank() && h.XRPeriod != 0;
  f.immediateAllowed = immediateApprove_ == 1 || quarn::GLO_APImmediateApprove() == 1;
  f.itemsShut = itemsShut_;
  f.okShut = okShut_;
  f.itemButtonsShut = itemButtonsShut_;
  f.allowApproveWithout = allowApproveWithout_;
  f.allowChangeRateID = allowChangeRateID_;
  f.extraFieldAsCC = extraFieldAsCC_;
  f.clearEntity = clearEntity_ == 1;
  f.enforceServerDate = enforceServerDate_;
  f.frozen = frozen_;
  f.budgetBoxHidden = budgetBoxHidden_;
  f.approveGone = approveGone_;
  f.approvedInForm = approvedInForm_;
  HighlightedRows(f);
  return f;
}

// The highlighted item line and approval row, from the lists' own rows.
void PurchaseInvoiceForm::HighlightedRows(HeaderFacts& f) {
  if (!Window().IsOpen()) return;
  quarn::QRBSQL1& lines = Detail(kLineList);
  if (lines.Selected() != 0 && lines.Selected() <= lines.Records()) {
    lines.Update();
    const quarn::RPTransDtl& line = quarn::RPT4();
    f.advanceDeduction =
        line.NetAmt.Value() < core::Decimal() && AdvanceItem(line.ItemID.Clipped());
  }
  quarn::QRBSQL1& approvals = Detail(kApprovalList);
  f.approvalsShut = approvalsShut_;
  if (approvals.Selected() != 0 && approvals.Selected() <= approvals.Records()) {
    approvals.Update();
    const quarn::RPTrHdrApproval& row = quarn::RPA();
    f.approvalRowOwn =
        core::Upper(row.ApproverID.Clipped()) == core::Upper(quarn::GLO_CurrentLogin().Clipped());
    f.approvalRowApproved = row.Approved == 1;
  }
}

// Whether the item's G/L group is an advance group; the last item asked is remembered,
// since the state is computed at every event.
bool PurchaseInvoiceForm::AdvanceItem(std::string_view itemID) {
  if (itemID == advanceItemID_) return advanceItem_;
  advanceItemID_ = std::string(itemID);
  quarn::INI26() = {};
  quarn::INI26().ItemID = itemID;
  advanceItem_ = false;
  if (Found("INITEM", "INI26:KEY1")) {
    quarn::ING() = {};
    quarn::ING().ID = quarn::INI26().GL_GroupID.View();
    advanceItem_ = Found("INGLGROUP", "ING:KEY1") && quarn::ING().X == kAdvanceGroup;
  }
  return advanceItem_;
}

// The controls as the document and the rights have them now.
void PurchaseInvoiceForm::ApplyState() {
  runtime::Window& w = Window();
  ApplyHeaderControls(w, HeaderControlState(Facts()), hiddenByForm_);
  w["?Approve"].SetText(std::string(ApproveButtonText(quarn::RPA().Approved == 1)));
}

int PurchaseInvoiceForm::TakeEvent() {
  // The remarks sub-window edits the remarks of this invoice.
  SetDocumentContext(1, RPT());
  int result = FormWindow::TakeEvent();
  if (!Dead() && Window().IsOpen()) ApplyState();
  return result;
}

int PurchaseInvoiceForm::TakeWindowEvent() {
  int result = FormWindow::TakeWindowEvent();
  if (Window().Event() == runtime::event::kGainFocus) ReadDocumentState();
  return result;
}

// The lookups by number; a viewed invoice calls none.
int PurchaseInvoiceForm::Run(int number, int requested) {
  if (request == runtime::kViewRecord) return runtime::kRequestCancelled;
  switch (number) {
    case 1:
      runtime::GlobalRequest() = static_cast<uint8_t>(requested);
      CHOOSE_XRRATE(dateXRPeriod_, taxDateXRPeriod_);
      return runtime::GlobalResponse();
    case 3:
      runtime::GlobalRequest() = static_cast<uint8_t>(requested);
      SELECTPXPROJECTS_PI(std::to_string(RPT().TrDate.DayNumber()));
      return runtime::GlobalResponse();
    default:
      return FormWindow::Run(number, requested);
  }
}

// A lookup button: the chosen row's key goes to its field, which then takes it as typed.
void PurchaseInvoiceForm::TakeLookup(int number, const char* control) {
  Update();
  if (Run(number, runtime::kSelectRecord) != runtime::kRequestCompleted) return;
  switch (number) {
    case 3:
      RPT().ProjectID = quarn::PXP2().ProjectID.View();
      break;
    case 4:
      RPT().SuppID = quarn::APS4().SuppID.View();
      break;
    case 5:
      RPT().SUPPTAXTO = quarn::APS1().SuppID.View();
      suppName_ = quarn::APS1().SuppName.View();
      break;
    case 1:
      RPT().XRPeriod = quarn::PXX3().XRPeriod;
      break;
    case 2:
      RPT().OrderNo = quarn::vSO3().TRNo.View();
      break;
    case 6:
      RPT().XRPeriodTax = quarn::PTAX().XRPeriod;
      break;
    default:
      return;
  }
  Window().Display();
  Window().Post(runtime::event::kAccepted, Control(control));
}

int PurchaseInvoiceForm::TakeAccepted() {
  runtime::Window& w = Window();
  int field = w.Field();
  if (field != 0 && !w.AcceptAll()) {
    if (field == Control("?CallLookup")) {
      TakeLookup(4, "?RPT:SuppID");
    } else if (field == Control("?RPT:SUPPTAXTO:CL")) {
      TakeLookup(5, "?RPT:SUPPTAXTO");
    } else if (field == Control("?CallLookup:9")) {
      TakeLookup(3, "?RPT:ProjectID");
    } else if (field == Control("?RPT:TrDate")) {
      if (int result = TakeDate(); result != kBenign) return result;
    } else if (field == Control("?RPT:TaxInvoiceDate")) {
      if (int result = TakeTaxInvoiceDate(); result != kBenign) return result;
    } else if (field == Control("?LOC:TrType")) {
      if (int result = TakeType(); result != kBenign) return result;
    } else if (field == Control("?LOC:TrType2")) {
      Update();
      ReadDefaultType();
      ApplyState();
    } else if (field == Control("?RPT:XRPeriod")) {
      if (int result = TakeRatePeriod(); result != kBenign) return result;
    } else if (field == Control("?CallLookup:7")) {
      ProperPeriods();
      TakeLookup(1, "?RPT:XRPeriod");
    } else if (field == Control("?RPT:TrNo")) {
      TakeTrNo();
    } else if (field == Control("?RPT:EntityID")) {
      if (int result = TakeEntity(); result != kBenign) return result;
    } else if (field == Control("?RPT:TaxInvoiceNo")) {
      if (int result = TakeTaxInvoiceNo(); result != kBenign) return result;
    } else if (field == Control("?DelTaxAdj")) {
      if (int result = DeleteTaxAdjustments(); result != kBenign) return result;
    } else if (field == Control("?InvDisc")) {
      InvoiceDiscount();
    } else if (field == Control("?AdvAlloc")) {
      AdvanceAllocation();
    } else if (field == Control("?PaymentSchedule")) {
      PaymentSchedule();
    } else if (field == Control("?RPT:TaxCalc")) {
      if (int result = TakeTaxCalc(); result != kBenign) return result;
    } else if (field == Control("?ChangeTaxNo")) {
      if (int result = ChangeTaxNumber(); result != kBenign) return result;
    } else if (field == Control("?RPT:XRPeriodTax")) {
      if (int result = TakeTaxRatePeriod(); result != kBenign) return result;
    } else if (field == Control("?CallLookup:8")) {
      TakeLookup(6, "?RPT:XRPeriodTax");
    } else if (field == Control("?RPT:OrderNo")) {
      if (int result = TakeOrderNo(); result != kBenign) return result;
    } else if (field == Control("?CallLookup:3")) {
      TakeLookup(2, "?RPT:OrderNo");
    } else if (field == Control("?RPT:ProjectID")) {
      if (int result = TakeProject(); result != kBenign) return result;
    } else if (field == Control("?RPT:SuppID")) {
      if (int result = TakeSupplier(); result != kBenign) return result;
    } else if (field == Control("?RPT:CurrencyID")) {
      if (int result = TakeCurrency(); result != kBenign) return result;
    } else if (field == Control("?RPT:TOP_ID")) {
      if (int result = TakeTerms(); result != kBenign) return result;
    } else if (field == Control("?Approve")) {
      if (int result = PressApprove(); result != kBenign) return result;
    } else if (field == Control("?RPT:BUDGETEXCEPTION")) {
      if (RPT().BUDGETEXCEPTION == 1) w.Post(runtime::event::kAccepted, Control("?Approve"));
    } else if (int index = AnalysisFieldIndex(field); index >= 0) {
      if (int result = TakeAnalysisField(static_cast<size_t>(index)); result != kBenign) {
        return result;
      }
    } else if (int lookup = AnalysisLookupIndex(field); lookup >= 0) {
      if (int result = AnalysisLookup(static_cast<size_t>(lookup)); result != kBenign) {
        return result;
      }
    }
  }
  if (field != 0 && field == Control("?RPT:SUPPTAXTO")) {
    if (int result = TakeTaxSupplier(); result != kBenign) return result;
  }
  if (field == Control("?OK") && !w.AcceptAll()) {
    if (int result = OkRefused(); result != kBenign) return result;
  }
  return FormWindow::TakeAccepted();
}

// The document date lies in the current period and, for lines from receivings, not
// before the latest of them; a refused date goes back to the last one accepted.
int PurchaseInvoiceForm::TakeDate() {
  quarn::PXP() = {};
  quarn::PXP().PeriodID = quarn::GLO_CurrentPeriod();
  if (Found("PXPERIOD", "PXP:KEY1")) {
    const quarn::PXPeriod& period = quarn::PXP();
    core::Date date = RPT().TrDate;
    if (date < period.StartDate || date > period.EndDate) {
      runtime::Message("Transaction Date must be between " + DayMonthYear(period.StartDate) +
                           " and " + DayMonthYear(period.EndDate) + " for this period",
                       "Warning", runtime::icon::kExclamation);
      return RefuseDate();
    }
    if (orderLines_ == 1) {
      // An answer nobody could read refuses: the date is not checked against nothing.
      if (!quarn::DummyTotalsView({quarn::dummy::kDate})
               .Query("select max(b.TRDate) from DBA.RPTransDtl a,DBA.INTransHdr b where "
                      "b.TRNo=a.ShipmentTRNo and a.SiteID='" +
                      Quoted(RPT().SiteID.View()) + "' and a.Sys=" + std::to_string(RPT().Sys))) {
        return RefuseDate();
      }
      core::Date latest = quarn::DUM().Date1;
      if (latest != core::Date() && date < latest) {
        runtime::Message(
            "Purchase Invoice date must be later than maximum receiving date.|"
            "Maximum receiving date = " +
                DayMonthYear(latest),
            "Warning", runtime::icon::kExclamation);
        return RefuseDate();
      }
    }
    oldTrDate_ = RPT().TrDate;
  }
  if ((request == runtime::kInsertRecord ? trType_ : trType2_).IsBlank()) return kBenign;
  if (!ReadType(RPT().TrType.View())) quarn::RPT1() = {};
  PeriodTaken taken = PeriodTaken::kSame;
  const quarn::PXXRPeriod& shown = quarn::PXX3();
  core::Date date = RPT().TrDate;
  if (date < core::Date(shown.Date1) || date > core::Date(shown.Date2)) {
    taken = TakeCommercialPeriod();
    if (taken == PeriodTaken::kCurrencyFailed) return CurrencyFailure(RPT().XRPeriod);
  }
  if (RPT().TaxCalc.Clipped() != "N") {
    if (request == runtime::kInsertRecord && Setting("AP_GetTaxDateFrInv", "1") == "1") {
      RPT().TaxInvoiceDate = RPT().TrDate;
      RPT().TaxSubmitDate = RPT().TrDate;
    }
    core::Date taxDate = RPT().TaxInvoiceDate;
    if (taxDate != core::Date() &&
        (taxDate < core::Date(quarn::PTAX().Date1) || taxDate > core::Date(quarn::PTAX().Date2))) {
      TakeTaxPeriod();
    }
  }
  if (taken == PeriodTaken::kNew && HasLines()) {
    ShutItems(true);
    return kBenign;
  }
  ApplyLineGate({}, true);
  return kBenign;
}

int PurchaseInvoiceForm::RefuseDate() {
  RPT().TrDate = oldTrDate_;
  Window().Display(Control("?RPT:TrDate"));
  Window().Select(Control("?RPT:TrDate"));
  return kNotify;
}

// Completing an insert draws the type's number first; an empty number keeps the form
// open on its provisional one and stores nothing.
int PurchaseInvoiceForm::TakeCompleted() {
  if (!readOnly_ && request != runtime::kViewRecord) {
    ReadDocumentState();
    ReadPeriod();
    if (RPT().Approved == 0 && !partlyApproved_ && periodAPStatus_ == 0) {
      Update();
      RefreshRecords();
      RebuildApprovalRows();
    }
  }
  if (request == runtime::kInsertRecord) {
    if (int result = DrawNumber(); result != kBenign) return result;
    ApproveNewInvoice();
  }
  int result = FormWindow::TakeCompleted();
  if (result == kBenign && BatchMode()) PrimeNextInvoice();
  return result;
}

int PurchaseInvoiceForm::DrawNumber() {
  Update();
  if (!ReadType(RPT().TrType.View())) quarn::RPT1() = {};
  if (quarn::RPT1().Numbering.Clipped() == "1") {
    // A typed number is kept; none typed yet only sends the user to it.
    if (!RPT().TrNo.IsBlank() && !RPT().TrNo.Clipped().starts_with(":")) return kBenign;
    okPressed_ = false;
    Window().Select(Control("?RPT:TrNo"));
    return kNotify;
  }
  std::string number = RPTRTYPEGETNEWTRNO(RPT().TrType.View(), quarn::GLO_CurrentPeriod());
  if (core::Trim(number).empty()) {
    okPressed_ = false;
    Window().Select(Control("?RPT:TrDate"));
    return kNotify;
  }
  RPT().TrNo = number;
  Window().Display(Control("?RPT:TrNo"));
  StoreHeader();
  return kBenign;
}

// Quick entry: the next invoice starts from the default type with empty supplier, rates
// and totals, in the same window.
void PurchaseInvoiceForm::PrimeNextInvoice() {
  quarn::APS4() = {};
  quarn::PXX3() = {};
  quarn::VSUMRP() = {};
  curXRPeriod_ = curXRPeriodTax_ = 0;
  oldSuppID_ = "0";
  for (auto& d : efDesc_) d = "";
  suppName_ = "";
  okPressed_ = false;
  partlyApproved_ = advanceAllocated_ = linesWithOrder_ = false;
  // The approval set's kind is the new invoice's own, read when it is approved.
  sequential_ = byGroup_ = 0;
  ReadDefaultType();
  quarn::GLO_SiteID() = RPT().SiteID.View();
  quarn::GLO_Sys() = RPT().Sys;
  RPT().TrDate = quarn::QueryDate("select current date");
  for (size_t i = 0; i < 3; ++i) {
    quarn::BrowseSetUp setUp = SetUpOf(i);
    Detail(i).SetWhereClause(setUp.whereClause);
    Detail(i).ResetQueue();
  }
  RefreshRecords();
  ApplyState();
  Window().Display();
}

// Closing a changed invoice without OK: an approved one with tax keeps its tax invoice
// number and date when the company demands them.
int PurchaseInvoiceForm::TakeCloseEvent() {
  int result = FormWindow::TakeCloseEvent();
  if (result != kBenign || request != runtime::kChangeRecord || okPressed_ || readOnly_) {
    return result;
  }
  return CloseRefused();
}

int PurchaseInvoiceForm::CloseRefused() {
  ReadDocumentState();
  if (RPT().TaxCalc.Clipped() == "N" || (RPT().Approved != 1 && !partlyApproved_) ||
      allowApproveWithout_ == 1 || RPT().Tax.Value().IsZero()) {
    return kBenign;
  }
  std::string sql = "select 1 from DBA.RPTransHdr where " + ThisInvoice();
  if (quarn::QueryCount(sql + " and (TaxInvoiceNo = '' OR TaxInvoiceNo is null)") == 1) {
    runtime::Message("Tax Invoice No cannot be empty.", "Warning", runtime::icon::kExclamation);
    RPT().TaxInvoiceNo = "";
    Window().Select(Control("?RPT:TaxInvoiceNo"));
    return kNotify;
  }
  if (quarn::QueryCount(sql + " and taxinvoicedate is null") == 1) {
    runtime::Message("Tax Invoice Date cannot be empty.", "Warning", runtime::icon::kExclamation);
    RPT().TaxInvoiceDate = {};
    Window().Select(Control("?RPT:TaxInvoiceDate"));
    return kNotify;
  }
  return kBenign;
}

// The three lists show the invoice in the header buffer; the item lines and the remarks
// open their forms through the form's own checks.
quarn::BrowseSetUp PurchaseInvoiceForm::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = FormWindow::SetUpOf(index);
  std::string site = Quoted(RPT().SiteID.View());
  std::string sys = std::to_string(RPT().Sys);
  switch (index) {
    case kLineList:
      setUp.whereClause = "RPT4.\"SITEID\" = '" + site + "' and RPT4.\"SYS\" = " + sys;
      setUp.form = [this] { LineForm(); };
      break;
    case kApprovalList:
      setUp.whereClause = "RPA.\"SITEID\" = '" + site + "' and RPA.\"SYS\" = " + sys;
      break;
    case kRemarksList:
      setUp.whereClause =
          "PXAR.\"SITEID\" = '" + site + "' and PXAR.\"SYS\" = " + sys + " and PXAR.\"APP\" = 'RP'";
      setUp.form = [this] { RemarksForm(); };
      break;
    default:
      break;
  }
  return setUp;
}

// The checks before the line form opens, by the line request; a refusal answers
// cancelled and leaves the list as it was.
bool PurchaseInvoiceForm::LineRefused(int lineRequest) {
  using namespace header_right;
  size_t needed = lineRequest == runtime::kInsertRecord   ? kInsert
                  : lineRequest == runtime::kChangeRecord ? kChange
                                                          : kDelete;
  if (HasRights() && !Rights().Holds(needed)) return true;
  if (lineRequest == runtime::kChangeRecord) return false;
  if (quarn::GETDETAILAPPROVED(RPT().SiteID.View(), RPT().Sys, "RP") == 1) {
    runtime::Message(lineRequest == runtime::kInsertRecord
                         ? "Cannot insert detail to approved transaction"
                         : "Cannot delete detail from approved transaction");
    return true;
  }
  if (lineRequest != runtime::kDeleteRecord) return false;
  const quarn::RPTransDtl& line = quarn::RPT4();
  std::string type = line.LineType.Clipped();
  bool linked = (!line.OrderNo.IsBlank() && line.ORDERLINENO != 0) ||
                (!line.ShipmentTRNo.IsBlank() && line.ShipmentLineNo != 0);
  if (type == "N" || (type == "T" && linked)) {
    runtime::Message("It cannot be deleted", "Warning", runtime::icon::kExclamation);
    return true;
  }
  // A line whose advance allocation booked a realised exchange journal stays. A failed
  // count refuses too: nothing is deleted on an answer nobody could read.
  if (!quarn::DummyTotalsView({quarn::dummy::kCount})
           .Query("select COUNT(*) from DBA.RPAdvAllocation a join DBA.GLTRHDR b on "
                  "a.Journalno = b.JournalNo where a.SiteID = '" +
                      Quoted(RPT().SiteID.View()) + "' and a.Sys = " + std::to_string(RPT().Sys) +
                      " AND a.LineNo = " + std::to_string(line.LineNo) + " and b.posted = 1",
                  quarn::SqlFailure::Untitled())) {
    return true;
  }
  if (quarn::DUM().Long1 >= 1) {
    runtime::Message("Error : Cannot delete because realized forex journal has been posted",
                     "Delete Allocation", runtime::icon::kHand);
    return true;
  }
  return false;
}

void PurchaseInvoiceForm::StoreHeader() {
  if (readOnly_ || request == runtime::kViewRecord) return;
  Update();
  FileManager::ForFile("RPTRANSHDR").Update();
}

void PurchaseInvoiceForm::LineForm() {
  int lineRequest = runtime::GlobalRequest();
  if (LineRefused(lineRequest)) {
    runtime::GlobalResponse() = runtime::kRequestCancelled;
    return;
  }
  StoreHeader();
  runtime::GlobalRequest() = static_cast<uint8_t>(lineRequest);
  fAPPurchaseDtl(locRequest_, useOrder_, RPT().LockedHeader);
  int lineResponse = runtime::GlobalResponse();
  AfterLineForm(lineRequest);
  runtime::GlobalResponse() = static_cast<uint8_t>(lineResponse);
}

// The header and its totals as the database keeps them now; a header that cannot be read
// keeps what the form holds.
void PurchaseInvoiceForm::ReadHeaderAgain() {
  FileManager& header = FileManager::ForFile("RPTRANSHDR");
  int edited = header.SaveBuffer();
  if (ReadByKey(header, "RPT:PK") != classlib::kNoError)
    header.RestoreBuffer(edited);
  else
    header.RestoreBuffer(edited, false);
  RefreshRecords();
}

// After the line form: the header and its totals as the database keeps them, and, on an
// invoice being changed that nobody has begun to approve, its approval rows rebuilt.
void PurchaseInvoiceForm::AfterLineForm(int) {
  ReadHeaderAgain();
  ReadDocumentState();
  if (RPT().Approved == 0 && locRequest_ == runtime::kChangeRecord && !partlyApproved_) {
    RebuildApprovalRows();
  }
  ReadAdvanceState();
  Window().Display();
}

// The database builds the invoice's approval rows for its type and home-currency total.
void PurchaseInvoiceForm::RebuildApprovalRows() {
  RebuildInvoiceApprovals(RPT(), quarn::VSUMRP().NetAmt1.Value());
  Detail(kApprovalList).ResetQueue();
  Detail(kApprovalList).SelectRow(0);
}

// A new invoice saved with "Immediate Approve" is approved on the login's own row, when it
// has one, after the checks of an immediate approval; a refusal leaves it unapproved.
void PurchaseInvoiceForm::ApproveNewInvoice() {
  if (immediateApprove_ != 1 || Window()["?LOC:ImmediateApprove"].IsHiddenInWindow()) return;
  quarn::RPA() = {};
  quarn::RPA().SiteID = RPT().SiteID.View();
  quarn::RPA().Sys = RPT().Sys;
  quarn::RPA().ApproverID = quarn::GLO_CurrentLogin().Clipped();
  if (!Found("RPTRHDRAPPROVAL", "RPA:KEY2")) return;
  approverNo_ = quarn::RPA().ApproverNo;
  groupNo_ = quarn::RPA().GroupNo;
  ApproveAtOnce({.storeHeader = [this] { StoreHeader(); },
                 .focus = [this](std::string_view control) { Window().Select(Control(control)); }});
}

// The discount dialog may store a new header discount that the database spreads over the
// lines: the header, its lines and its approval rows are read again after it.
void PurchaseInvoiceForm::InvoiceDiscount() {
  Update();
  runtime::GlobalRequest() = runtime::kChangeRecord;
  fAPInvDisc(readOnly_ ? 1 : 0);
  ReadHeaderAgain();
  Detail(kLineList).ResetQueue();
  Detail(kApprovalList).ResetQueue();
  Window().Display();
}

// The advance allocations of the highlighted line, in the payments' window; an
// allocation made or taken away there decides whether the currency stays editable.
void PurchaseInvoiceForm::AdvanceAllocation() {
  Update();
  quarn::QRBSQL1& lines = Detail(kLineList);
  if (lines.Selected() == 0 || lines.Selected() > lines.Records()) return;
  lines.Update();
  OpenNeighbour("TRPADVALLOCATION");
  Reset(true);
  ReadAdvanceState();
  ApplyState();
}

// The instalments of the invoice; the first of them shows on the form again.
void PurchaseInvoiceForm::PaymentSchedule() {
  Update();
  TAPPMTSCH();
  Reset(true);
}

void PurchaseInvoiceForm::RemarksForm() {
  using namespace header_right;
  int remarksRequest = runtime::GlobalRequest();
  size_t needed = remarksRequest == runtime::kInsertRecord   ? kInsertRemarks
                  : remarksRequest == runtime::kChangeRecord ? kChangeRemarks
                                                             : kDeleteRemarks;
  if (HasRights() && !Rights().Holds(needed)) {
    runtime::GlobalResponse() = runtime::kRequestCancelled;
    return;
  }
  FAPADDREMARKS();
}

// The type of a new invoice: refused once it has lines; otherwise its entity, tax
// calculation, project and order use, numbering and, with a date, its rate periods.
int PurchaseInvoiceForm::TakeType() {
  runtime::Window& w = Window();
  Update();
  if (HasLines() && RPT().TrType.Clipped() != oldTrType_.Clipped()) {
    runtime::Message("Cannot change transaction type because this transaction has detail(s)",
                     "Warning", runtime::icon::kExclamation);
    RPT().TrType = oldTrType_.View();
    trType_ = ReadType(RPT().TrType.View()) ? quarn::RPT1().Description.View() : "";
    w.Display();
    w.Select(Control("?LOC:TrType"));
    return kNotify;
  }
  if (!ReadType(RPT().TrType.View())) return kBenign;
  const quarn::RPTRType& type = quarn::RPT1();
  typeUsable_ = true;
  if (clearEntity_ != 1) {
    RPT().EntityID =
        type.EntityID.IsBlank() ? quarn::GLO_CurrentEntityID().View() : type.EntityID.View();
    ReadEntityDescription();
  }
  RPT().TaxCalc = type.TaxCalc.Clipped();
  useProject_ = type.UseProject;
  if (useProject_ == 1) RPT().ProjectID = "";
  useOrder_ = type.UseOrder;
  w["?RPT:TrNo"].SetDisabled(type.Numbering.Clipped() != "1");
  oldTrType_ = RPT().TrType.View();
  ApplyState();
  if (useOrder_ == 1)
    w.Select(Control("?RPT:OrderNo"));
  else if (useProject_ == 1)
    w.Select(Control("?RPT:ProjectID"));
  if (RPT().TrDate != core::DATE{} && !HasLines()) {
    PeriodTaken taken = TakeCommercialPeriod();
    if (taken == PeriodTaken::kCurrencyFailed) return CurrencyFailure(RPT().XRPeriod);
    if (RPT().TaxCalc.Clipped() != "N") {
      if (request == runtime::kInsertRecord && Setting("AP_GetTaxDateFrInv", "1") == "1") {
        RPT().TaxInvoiceDate = RPT().TrDate;
        RPT().TaxSubmitDate = RPT().TrDate;
      }
      if (RPT().TaxInvoiceDate != core::DATE{}) TakeTaxPeriod();
    }
    ApplyLineGate({.project = true}, true);
  }
  ProperPeriods();
  w.Display();
  return kBenign;
}

// A typed rate period must be one of the two proper periods; a wrong one goes back
// silently to the period in effect.
int PurchaseInvoiceForm::TakeRatePeriod() {
  runtime::Window& w = Window();
  if (RPT().XRPeriod == curXRPeriod_) return kBenign;
  ProperPeriods();
  core::LONG typed = RPT().XRPeriod;
  quarn::PXX3() = {};
  quarn::PXX3().XRPeriod = typed;
  if (!Found("PXXRPERIOD", "PXX3:KEY1") || (typed != dateXRPeriod_ && typed != taxDateXRPeriod_)) {
    RPT().XRPeriod = curXRPeriod_;
    w.Display(Control("?RPT:XRPeriod"));
    w.Select(Control("?RPT:XRPeriod"));
    return kNotify;
  }
  curXRPeriod_ = typed;
  ReadCommercialRates(typed);
  if (!RPT().CurrencyID.IsBlank() && xrCurrRate_ == 0) return CurrencyFailure(typed);
  if (HasLines())
    ShutItems(true);
  else
    ApplyLineGate({}, true);
  return kBenign;
}

// A manual number another document already has is cleared.
int PurchaseInvoiceForm::TakeTrNo() {
  Update();
  if (!ReadType(RPT().TrType.View()) || quarn::RPT1().Numbering.Clipped() != "1" ||
      RPT().TrNo.IsBlank()) {
    return kBenign;
  }
  std::string used = quarn::QueryText("select isnull((select 1 from DBA.RPTransHdr where TRNo='" +
                                      Quoted(RPT().TrNo.View()) + "' and not(SiteID='" +
                                      Quoted(RPT().SiteID.View()) +
                                      "' and Sys=" + std::to_string(RPT().Sys) + ")),0)");
  if (core::Trim(used) != "1") return kBenign;
  runtime::Message("Transaction No already exists", "Warning", runtime::icon::kExclamation);
  RPT().TrNo = "";
  Window().Display(Control("?RPT:TrNo"));
  Window().Select(Control("?RPT:TrNo"));
  return kBenign;
}

// The entity stays once the invoice has lines.
int PurchaseInvoiceForm::TakeEntity() {
  if (RPT().EntityID.Clipped() != oldEntityID_.Clipped()) {
    if (quarn::QueryCount("Select 1 where exists (Select * from DBA.RPTransDtl  where " +
                          ThisInvoice() + ")") == 1) {
      RPT().EntityID = oldEntityID_.View();
      runtime::Message("Cannot change entity. This transaction has detail(s)", "Warning",
                       runtime::icon::kExclamation);
      ReadEntityDescription();
      Window().Display();
      return kNotify;
    }
    oldEntityID_ = RPT().EntityID.View();
  }
  ReadEntityDescription();
  Window().Display();
  return kBenign;
}

void PurchaseInvoiceForm::ReadEntityDescription() {
  quarn::PXE() = {};
  quarn::PXE().EntityID = RPT().EntityID.View();
  entityDesc_ = Found("PXENTITY", "PXE:KEY1") ? quarn::PXE().Description.View() : "";
}

bool PurchaseInvoiceForm::HasLines() const {
  return APDETAILSEXIST(RPT().SiteID.View(), RPT().Sys) == 1;
}

// With the tax invoice demanded and the rate period changeable, the rate period may only
// be the period of the document date or that of the tax invoice date; otherwise both are
// the rate period itself.
void PurchaseInvoiceForm::ProperPeriods() {
  if (allowApproveWithout_ != 0 || allowChangeRateID_ != 1) {
    dateXRPeriod_ = taxDateXRPeriod_ = RPT().XRPeriod;
    return;
  }
  quarn::PXXRPeriod shown = quarn::PXX3();
  bool typed = ReadType(RPT().TrType.View());
  const quarn::RPTRType& type = quarn::RPT1();
  taxDateXRPeriod_ = typed && RPT().TaxInvoiceDate != core::DATE{}
                         ? RatePeriodCovering(RPT().TaxInvoiceDate, type.XRTypeTax.View())
                         : 0;
  dateXRPeriod_ = typed && RPT().TrDate != core::DATE{}
                      ? RatePeriodCovering(RPT().TrDate, type.XRType.View())
                      : 0;
  quarn::PXX3() = shown;
}

void PurchaseInvoiceForm::ReadCommercialRates(core::LONG period) {
  std::optional<core::REAL> standard = PeriodRate(period, quarn::GLO_CCY2().View());
  xrStdRate_ = standard.value_or(0);
  if (!standard) {
    runtime::Message("Commercial Standard Rate for Exchange Rate Period = " +
                         std::to_string(period) + " had not been set",
                     "Warning", runtime::icon::kExclamation);
  }
  if (!RPT().CurrencyID.IsBlank()) {
    xrCurrRate_ = PeriodRate(period, RPT().CurrencyID.View()).value_or(0);
  }
}

// The commercial period of the document date, for the type's rate type; its rates are
// read only when the period changes.
PurchaseInvoiceForm::PeriodTaken PurchaseInvoiceForm::TakeCommercialPeriod() {
  if (allowChangeRateID_ == 1) Window()["?RPT:XRPeriod"].Enable();
  core::LONG found = RatePeriodCovering(RPT().TrDate, quarn::RPT1().XRType.View());
  if (found == 0) {
    curXRPeriod_ = RPT().XRPeriod = dateXRPeriod_ = 0;
    xrStdRate_ = 0;
    ShutItems(false);
    runtime::Message("There is no appropriate Exchange Rate ID for this type.", "Warning",
                     runtime::icon::kExclamation);
    return PeriodTaken::kNone;
  }
  if (found == curXRPeriod_) return PeriodTaken::kSame;
  curXRPeriod_ = RPT().XRPeriod = dateXRPeriod_ = found;
  ReadCommercialRates(found);
  if (!RPT().CurrencyID.IsBlank() && xrCurrRate_ == 0) return PeriodTaken::kCurrencyFailed;
  return PeriodTaken::kNew;
}

// A currency without a rate in the period is cleared and OK waits for another one.
int PurchaseInvoiceForm::CurrencyFailure(core::LONG period) {
  xrCurrRate_ = 0;
  runtime::Message("Commercial Currency Rate for Exchange Rate Period = " + std::to_string(period) +
                       " had not been set",
                   "Warning", runtime::icon::kExclamation);
  RPT().CurrencyID = "";
  // The drop shows no currency now, so that the next pass over the fields keeps none.
  DropList(kCurrencyDrop).ResetQueue();
  okShut_ = true;
  ApplyState();
  Window().Display();
  return kNotify;
}

bool PurchaseInvoiceForm::Gate(GateTests tests) const {
  const quarn::RPTransHdr& h = RPT();
  return xrStdRate_ != 0 && xrCurrRate_ != 0 && !h.SuppID.IsBlank() &&
         (!tests.currency || !h.CurrencyID.IsBlank()) && !h.TOP_ID.IsBlank() &&
         (useOrder_ == 0 || !h.OrderNo.IsBlank()) &&
         (!tests.project || useProject_ == 0 || !h.ProjectID.IsBlank());
}

// The gate opens the item list, its buttons and OK when its tests hold and leaves them
// as they are otherwise; a new invoice that takes its lines from its order keeps its item
// buttons shut when the rule says so.
void PurchaseInvoiceForm::ApplyLineGate(GateTests tests, bool orderRestriction) {
  if (Gate(tests)) {
    itemsShut_ = okShut_ = false;
    itemButtonsShut_ = false;
  }
  if (orderRestriction && request == runtime::kInsertRecord && useOrder_ == 1) {
    itemButtonsShut_ = true;
  }
  ApplyState();
}

// The item list and its buttons wait; with lines, the user is told that the changes
// show when the window is opened again.
void PurchaseInvoiceForm::ShutItems(bool refreshMessage) {
  itemsShut_ = true;
  ApplyState();
  if (refreshMessage) {
    runtime::Message("Changes will be refreshed after window is reopened", "Information",
                     runtime::icon::kAsterisk);
  }
}

// A stored invoice's four rates as its periods hold them; a missing one stays as it was.
void PurchaseInvoiceForm::ReadOpeningRates() {
  auto read = [](core::LONG period, std::string_view currency, core::REAL& rate) {
    if (std::optional<core::REAL> value = PeriodRate(period, currency)) rate = *value;
  };
  read(RPT().XRPeriod, quarn::GLO_CCY2().View(), xrStdRate_);
  read(RPT().XRPeriod, RPT().CurrencyID.View(), xrCurrRate_);
  read(RPT().XRPeriodTax, quarn::GLO_CCY2().View(), xrStdRateTax_);
  read(RPT().XRPeriodTax, RPT().CurrencyID.View(), xrCurrRateTax_);
}

}  // namespace torva
