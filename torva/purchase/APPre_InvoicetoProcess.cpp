// APPRE_INVOICETOPROCESS: makes purchase invoices from approved receivings in batches.
// The user sets the batch's criteria (invoice date and type, supplier and currency, the
// receiving dates and sites, returns, an order's advances, projects); Process has the
// database fill the window's session with the receivings that match, and from then on the
// criteria stay fixed. The user marks rows, may give the tax-invoice data of the one
// tax-bearing invoice, and Create Invoice has the database make the invoices. The window
// closes when no marked row is left, and its session's rows go with it.

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/Picture.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SessionNumbers.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/WindowCounts.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/quarn/windows/QuarnWindows.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DropLists.h"
#include "torva/frame/ListState.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/payment/AdvanceWindows.h"
#include "torva/purchase/InvoiceFormSupport.h"
#include "torva/purchase/InvoicingSession.h"
#include "torva/purchase/InvoicingWindows.h"
#include "torva/purchase/TaxDateLimit.h"
#include "torva/settings/SupplierGroups.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::ColumnUse;

constexpr const char* kWorkTable = "APInvoiceToProcess";
constexpr const char* kList = "?LIST";
// The receiving's number is queue field 4, after the mark, its icon and the date.
constexpr size_t kNumberField = 4;

// The last right lists no controls in the profile, so the window applies it by itself: ApplyState
// hides ?GROUPTAXTEMP without it, and Totals keeps ?GROUPTAX hidden.
constexpr size_t kFromSite = 1, kToSite = 2, kInvoiceDate = 3, kIncludeAdvance = 4,
                 kIncludePurchase = 5, kUseProject = 6, kFillTaxInvoiceNo = 7;

// The name to update is the control without its question mark: ?SITEID1DESC gives SITEID1DESC,
// which the constructor binds. The join to LOGINSITES limits the drop to sites that the current
// login has and that lie between Glo:SiteID1 and Glo:SiteID2.
DropListProfile SiteList(std::string_view control, std::string_view target) {
  return {
      .control = control,
      .file = "PXSITE",
      .sortKey = "PXS1:KEY1",
      .filter =
          "(PXS1:SiteID >= Glo:SiteID1 and PXS1:SiteID <= Glo:SiteID2) and "
          "LGS:LoginID=Glo:CurrentLogin",
      .fields = {"PXS1:Description", "PXS1:SiteID"},
      .updates = {{"PXS1:Description", control.substr(1)}, {"PXS1:SiteID", target}},
      .joins = {{.file = "LOGINSITES", .key = "LGS:SiteID_", .linkingFields = {"PXS1:SiteID"}}}};
}

// The order of the browse fields matters beyond the display: kNumberField and the column numbers
// in OpenedList count positions in it, so a field added or moved here means changing those as
// well.
const ListProfile kProfile{
    .procedure = "APPre_InvoicetoProcess",
    .resource = "torva$torva170",
    .rights = {.key = "APInvoiceToProcess",
               .rights = {{kFromSite, "FromSiteID", {"?SITEID1DESC"}},
                          {kToSite, "ToSiteID", {"?SITEID2DESC"}},
                          {kInvoiceDate,
                           "Invoice_Date",
                           {"?LOC:INVDATE"},
                           accesslib::RightEffect::ReadOnly},
                          {kIncludeAdvance, "IncludeAdvance", {"?GROUPADVANCE"}},
                          {kIncludePurchase, "IncludePurchase", {"?LOC:INCLUDERETURN"}},
                          {kUseProject, "UseProject", {"?LOC:USEPROJECT"}},
                          {kFillTaxInvoiceNo, "Fill_TaxInvoiceNo", {}}}},
    .files = {"DUMMYTOTALS", "APSUPPLIER", "APSUPPLIER2", "PXPERIOD", "PXENTITY", "PXSITE",
              "RPTRTYPE", "VAPADVANCE", "PXXRPERIODTAX", "RPTRANSHDR"},
    .browses = {SessionRowsBrowse(kList,
                                  {{.field = "INT4:TrDate"},
                                   {.field = "API:TrNo", .key = "API:TrNo_"},
                                   {.field = "INT4:TrManualRef"},
                                   {.field = "API:SuppID"},
                                   {.field = "API:TOP_ID"},
                                   {.field = "API:Taxcalc"},
                                   {.field = "API:currentyid"},
                                   {.field = "API:netamt"},
                                   {.field = "API:tax"},
                                   {.field = "API:taxable"},
                                   {.field = "API:ProjectID"}},
                                  std::nullopt, "?EXIT")},
};

// Day, month and year with dashes, so 5 March 2024 is shown as 05-03-2024.
std::string Shown(core::Date date) {
  return core::Format(date, "@d6-");
}

// The criteria a fill locks, for the rest of the window's life.
constexpr const char* kCriteria[] = {
    "?LOC:INVDATE",    "?LOC:INVTYPEDESC", "?LOC:SUPPID",   "?CALLLOOKUP",
    "?LOC:CCY",        "?LOC:RCPDATE1",    "?LOC:RCPDATE2", "?LOC:INCLUDERETURN",
    "?LOC:INCLUDEADV", "?LOC:ORDERNO",     "?CALLLOOKUP:3", "?LOC:USEPROJECT",
    "?CALLLOOKUP:2",   "?PROCESS",         "?SITEID1DESC",  "?SITEID2DESC"};

// The tax-invoice controls that follow the tax invoice number.
constexpr const char* kTaxInvoiceDetails[] = {"?LOC:TAXINVOICEDATE", "?LOC:TAXSUBMITDATE",
                                              "?LOC:TAXDEDUCTIONSLIP", "?LOC:TAXDEDUCTIONDATE"};

// TakeUseProject addresses the type drop as number 0, so it has to stay first. Its filter names
// variables that the constructor binds with BindName: a type must match the current
// Loc:UseProject, and types without an entity are let in by the second half of the entity test
// while Loc:ClearEntity is 1.
const std::vector<DropListProfile> kDropLists{
    LoginTypeDropList(
        "?LOC:INVTYPEDESC",
        "RPT1:TransCode=1 and RPU:LoginID=Glo:CurrentLogin and RPT1:SiteID=Glo:CurrentSiteID and "
        "((RPT1:EntityID>=Glo:Entity1 and RPT1:EntityID<=Glo:Entity2) or (Loc:ClearEntity=1 and "
        "RPT1:EntityID='')) and RPT1:UseProject=Loc:UseProject and RPT1:Numbering<>'1'",
        {{"RPT1:Description", "LOC:INVTYPEDESC"}, {"RPU:TrType", "LOC:INVTYPE"}},
        TypeShown::Description),
    CurrencyDropList("?LOC:CCY", "LOC:CCY"), SiteList("?SITEID1DESC", "LOC:SITEID1"),
    SiteList("?SITEID2DESC", "LOC:SITEID2")};

// The window works on the rows that carry its session number in the work table. OpenedList draws
// the number, Process has the database fill the rows, the marks and Totals decide what can be
// created, CreateInvoices hands the session to the database, and Kill deletes its rows. The Take
// methods test a criterion after it is entered and return kNotify when they moved the focus; the
// Choose methods run a picker and take over its choice.
class InvoicingProcessWindow : public ListWindow {
 public:
  InvoicingProcessWindow(const ListProfile& profile, runtime::Window& window)
      : ListWindow(profile, window) {
    window.Bind("LOC:INVDATE", invoiceDate_);
    window.Bind("LOC:INVTYPEDESC", typeDescription_);
    window.Bind("LOC:INVTYPE", type_);
    window.Bind("LOC:SUPPID", supplier_);
    window.Bind("LOC:SUPPNAME", supplierName_);
    window.Bind("LOC:CCY", currency_);
    window.Bind("LOC:RCPDATE1", receivedFrom_);
    window.Bind("LOC:RCPDATE2", receivedTo_);
    window.Bind("LOC:INCLUDERETURN", includeReturn_);
    window.Bind("LOC:INCLUDEADV", includeAdvance_);
    window.Bind("LOC:ORDERNO", orderNo_);
    window.Bind("LOC:USEPROJECT", useProject_);
    window.Bind("LOC:XRPERIOD", ratePeriod_);
    window.Bind("LOC:XRRATE", rateType_);
    window.Bind("LOC:CCYRATE", rateCurrency_);
    window.Bind("LOC:RATE", rate_);
    window.Bind("LOC:SITEDESC", siteDescription_);
    window.Bind("SITEID1DESC", site1Description_);
    window.Bind("SITEID2DESC", site2Description_);
    window.Bind("LOC:SITEID1", site1_);
    window.Bind("LOC:SITEID2", site2_);
    window.Bind("LOC:ENTITYID", entity_);
    window.Bind("LOC:ENTITYDESC", entityDescription_);
    window.Bind("LOC:TOTINV", marked_);
    window.Bind("LOC:NETAMT", net_);
    window.Bind("LOC:SUPPTAXTO", taxAddressee_);
    window.Bind("LOC:TAXINVOICENO", taxInvoiceNo_);
    window.Bind("LOC:TAXINVOICEDATE", taxInvoiceDate_);
    window.Bind("LOC:XRPERIODTAX", taxRatePeriod_);
    window.Bind("LOC:TAXSUBMITDATE", submitDate_);
    window.Bind("LOC:TAXDEDUCTIONSLIP", deductionSlip_);
    window.Bind("LOC:TAXDEDUCTIONDATE", slipDate_);
    BindName("Glo:CurrentLogin", &quarn::GLO_CurrentLogin());
    BindName("Glo:CurrentSiteID", &quarn::GLO_CurrentSiteID());
    BindName("Glo:Entity1", &quarn::GLO_Entity1());
    BindName("Glo:Entity2", &quarn::GLO_Entity2());
    BindName("Glo:SiteID1", &quarn::GLO_SiteID1());
    BindName("Glo:SiteID2", &quarn::GLO_SiteID2());
    BindName("Loc:ClearEntity", &clearEntity_);
    BindName("Loc:UseProject", &useProject_);
  }

  int TakeEvent() override {
    runtime::Window& w = Window();
    // A double click on the list flips the mark of the row and ends here, without reaching the
    // base class. It arrives as an alert key because OpenedList alerts it on the list.
    if (w.Event() == runtime::event::kAlertKey && w.Field() == Control(kList) &&
        w.Keycode() == runtime::key::kMouseLeft2) {
      if (session_.FlipHighlighted(Browse(), kNumberField)) Totals();
      return kBenign;
    }
    int result = ListWindow::TakeEvent();
    // The rights are read again on every gain of focus; what a fill locked stays locked.
    if (w.IsOpen() && w.Event() == runtime::event::kGainFocus) ApplyState();
    return result;
  }

  int Kill() override {
    // A number of 0 means that no session was drawn or that it is already cleaned up, so a second
    // call deletes nothing. The number is released after the rows are gone, so that a window
    // drawing it next cannot find old rows under it.
    if (session_.Number() != 0) {
      std::string number = std::to_string(session_.Number());
      quarn::SendStatement("Delete from DBA.APInvoiceToProcess where SessionID = " + number,
                           quarn::SqlFailure::Stop());
      quarn::SendStatement(
          "Delete from DBA.TempInvRetFail where SessionID = " + number + " and Modul_ = 'AP'",
          quarn::SqlFailure::Stop());
      quarn::SessionNumbers::Release(kWorkTable, session_.Number());
      session_.SetNumber(0);
    }
    if (counted_) {
      quarn::SETCOUNTWINDOW(0);
      quarn::SETCOUNTWINDOW3(0);
      counted_ = false;
    }
    return ListWindow::Kill();
  }

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t) override {
    return std::make_unique<MarkedSessionRows>();
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    // The second condition keeps the placeholder row with number '0' out of the list. The session
    // number goes in as text, so OpenedList sets the browse up again once DrawSession has given
    // one.
    setUp.globalFilter =
        "API.\"SessionID\"=" + std::to_string(session_.Number()) + " and API.\"TrNo\" <> '0'";
    return setUp;
  }

  int OpenedList() override {
    runtime::Window& w = Window();
    quarn::SETCOUNTWINDOW(1);
    quarn::SETCOUNTWINDOW3(1);
    counted_ = true;
    LoadSupplierGroups();
    std::string picture = quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
    // List columns count the mark as 1 without its icon, so 9, 10 and 11 are the net amount, the
    // tax and the taxable amount. The queue counts the icon too, which is why the receiving's
    // number is column 3 here but field 4 in kNumberField.
    for (int column : {9, 10, 11}) w[kList].SetColumnPicture(column, picture);
    w["?LOC:NETAMT"].SetPicture(picture);
    clearEntity_ = Setting("UseClearEntityOnTRType_", "0");
    useParent_ = Setting("AP_UseParentSupplier", "1");
    if (!DrawSession()) return classlib::level::kFatal;
    currency_ = "IDR";
    // With 1 the entity is the current one for the whole life of the window, and TakeType leaves
    // it alone; otherwise it follows the chosen type.
    if (clearEntity_ == 1) TakeEntity(quarn::GLO_CurrentEntityID().View());
    quarn::PXS1().SiteID = quarn::GLO_CurrentSiteID().View();
    if (ReadByKey(classlib::FileManager::ForFile("PXSITE"), "PXS1:KEY1") == classlib::kNoError)
      siteDescription_.AssignCut(quarn::PXS1().Description.View());
    site1_ = quarn::GLO_SiteID1().View();
    site2_ = quarn::GLO_SiteID2().View();
    site1Description_.AssignCut(SiteDescription(site1_.View()));
    site2Description_.AssignCut(SiteDescription(site2_.View()));
    quarn::RPT().SuppID = "";
    w[kList].SetIconName(1, "~yes3.ico");
    w[kList].Alert(runtime::key::kMouseLeft2);
    w["?GROUPORDER"].SetHidden(true);
    AddDropLists(kDropLists);
    SetUpAgain(0);
    Totals();
    invoiceDate_ = core::Date::Today();
    w.Display();
    // This fills in the receiving dates and, as no type is chosen yet, leaves the focus on the
    // type. Its kNotify is not passed on, so opening succeeds even when today is outside the
    // period and the date was emptied.
    TakeInvoiceDate();
    return kBenign;
  }

  int TakeAcceptedFirst() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (w.AcceptAll()) return ListWindow::TakeAcceptedFirst();
    // Update brings the typed values into the bound members before the action reads them.
    // ApplyState follows because the action may have filled the session, and kNotify reports the
    // button as dealt with.
    auto handled = [&](auto action) {
      Update();
      action();
      ApplyState();
      w.Display();
      return kNotify;
    };
    if (field == Control("?CALLLOOKUP")) return handled([this] { ChooseSupplier(); });
    if (field == Control("?CALLLOOKUP:3")) return handled([this] { ChooseOrder(); });
    if (field == Control("?CALLLOOKUP:2")) return handled([this] { ChooseRatePeriod(); });
    if (field == Control("?CALLLOOKUP:4")) return handled([this] { ChooseTaxAddressee(); });
    if (field == Control("?CALLLOOKUP:5")) return handled([this] { ChooseTaxRatePeriod(); });
    if (field == Control("?PROCESS")) return handled([this] { Process(); });
    if (field == Control("?CREATEINV")) return handled([this] { CreateInvoices(); });
    if (field == Control("?SELECTALL") || field == Control("?DESELECTALL")) {
      return handled([&] {
        session_.MarkAll(field == Control("?SELECTALL"));
        Totals();
        Reset(true);
      });
    }
    return ListWindow::TakeAcceptedFirst();
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    int result = ListWindow::TakeAccepted();
    // The tests below are skipped when the base class refused the entry, when the window has
    // closed, and in an accept-all pass, where they would show messages and move the focus for
    // fields the user did not touch.
    if (result != kBenign || w.AcceptAll() || !w.IsOpen()) return result;
    int taken = kBenign;
    // A new currency goes to TakeType like a new type, because the rate depends on both of them.
    if (field == Control("?LOC:INVDATE"))
      taken = TakeInvoiceDate();
    else if (field == Control("?LOC:INVTYPEDESC") || field == Control("?LOC:CCY"))
      taken = TakeType();
    else if (field == Control("?LOC:SUPPID"))
      taken = TakeSupplier(true);
    else if (field == Control("?LOC:RCPDATE1"))
      taken = TakeReceivingDate(receivedFrom_, "?LOC:RCPDATE1");
    else if (field == Control("?LOC:RCPDATE2"))
      taken = TakeReceivingDate(receivedTo_, "?LOC:RCPDATE2");
    else if (field == Control("?LOC:INCLUDEADV"))
      taken = TakeIncludeAdvance();
    else if (field == Control("?LOC:ORDERNO"))
      taken = TakeOrder();
    else if (field == Control("?LOC:USEPROJECT"))
      taken = TakeUseProject();
    else if (field == Control("?LOC:SUPPTAXTO"))
      taken = TakeTaxAddressee();
    else if (field == Control("?LOC:TAXINVOICENO"))
      taken = TakeTaxInvoiceNo();
    else if (field == Control("?LOC:TAXINVOICEDATE"))
      taken = TakeTaxInvoiceDate();
    else if (field == Control("?LOC:XRPERIODTAX"))
      taken = TakeTaxRatePeriod();
    ApplyState();
    w.Display();
    return taken;
  }

 private:
  static core::SHORT Setting(const char* name, const char* fallback) {
    return static_cast<core::SHORT>(
        std::atoi(std::string(core::Trim(quarn::GETCONFIG(name, "G", "G", fallback))).c_str()));
  }

  // One more than the largest session of the work table, claimed at once with the
  // placeholder row, which holds it for as long as the window is open.
  bool DrawSession() {
    // 0 means that no number could be drawn. If the placeholder row cannot be inserted the number
    // is given back at once, because Kill releases only a number that session_ holds.
    core::LONG number = quarn::SessionNumbers::DrawNext(kWorkTable);
    if (number == 0) return false;
    if (!quarn::SendStatement("Insert Into DBA.APInvoiceToProcess(SessionID,TRNo) values(" +
                                  std::to_string(number) + ",'0')",
                              quarn::SqlFailure::Stop())) {
      quarn::SessionNumbers::Release(kWorkTable, number);
      return false;
    }
    session_.SetNumber(number);
    return true;
  }

  static std::string SiteDescription(std::string_view site) {
    quarn::PXS1().SiteID = site;
    if (ReadByKey(classlib::FileManager::ForFile("PXSITE"), "PXS1:KEY1") != classlib::kNoError)
      return {};
    return std::string(quarn::PXS1().Description.View());
  }

  void TakeEntity(std::string_view entity) {
    entity_ = entity;
    quarn::PXE().EntityID = entity_.View();
    entityDescription_ = "";
    if (ReadByKey(classlib::FileManager::ForFile("PXENTITY"), "PXE:KEY1") == classlib::kNoError)
      entityDescription_ = quarn::PXE().Description.View();
  }

  int Refuse(const char* control) {
    Window().Select(Window().Equate(control));
    return kNotify;
  }

  bool ReadType() { return invoice_form::ReadType(type_.View()); }

  // Locked criteria and the rights' controls, after every event.
  void ApplyState() {
    runtime::Window& w = Window();
    // Controls are disabled here and not enabled again: ?PROCESS is among them, so a session is
    // filled with rows once. While filled_ is 0 the criteria can still be changed and Process
    // tried again.
    if (filled_ != 0) {
      for (const char* control : kCriteria) w[control].SetDisabled(true);
    }
    if (!Rights().Holds(kFillTaxInvoiceNo)) w["?GROUPTAXTEMP"].SetHidden(true);
  }

  void ClearRates() {
    ratePeriod_ = 0;
    rateType_ = "";
    rateCurrency_ = "";
    rate_ = core::Decimal();
  }

  void ClearType() {
    type_ = "";
    typeDescription_ = "";
    ClearRates();
  }

  int TakeInvoiceDate() {
    if (!ReadListPeriod().found) return kBenign;
    const quarn::PXPeriod& period = quarn::PXP();
    auto refuse = [&](const std::string& message) {
      runtime::Message(message, "Warning", runtime::icon::kHand);
      invoiceDate_ = core::Date();
      Window().Display();
      return Refuse("?LOC:INVDATE");
    };
    if (invoiceDate_ < period.StartDate || invoiceDate_ > period.EndDate)
      return refuse("Invoice date must be within " + Shown(period.StartDate) + " and " +
                    Shown(period.EndDate) + " for this period.");
    if ((!receivedFrom_.IsEmpty() && receivedFrom_ > invoiceDate_) ||
        (!receivedTo_.IsEmpty() && receivedTo_ > invoiceDate_))
      return refuse("Invoice Date must be greater than or equal with Receiving Date!");
    // Dates already given are kept. For a period from the 1st and an invoice on the 15th, empty
    // dates become the 1st and the 15th; moving the invoice to the 20th afterwards leaves the
    // second at the 15th.
    if (receivedFrom_.IsEmpty()) receivedFrom_ = period.StartDate;
    if (receivedTo_.IsEmpty()) receivedTo_ = invoiceDate_;
    Window().Display();
    if (!type_.IsBlank()) return TakeType();
    return Refuse("?LOC:INVTYPEDESC");
  }

  int TakeType() {
    if (type_.IsBlank()) return kBenign;
    if (invoiceDate_.IsEmpty()) {
      runtime::Message("Please fill Invoice Date field first!", "Warning",
                       runtime::icon::kAsterisk);
      ClearType();
      return Refuse("?LOC:INVDATE");
    }
    if (!ReadType()) {
      ClearType();
      return kBenign;
    }
    const quarn::RPTRType& type = quarn::RPT1();
    if (clearEntity_ != 1) {
      std::string entity = type.EntityID.IsBlank()
                               ? std::string(quarn::GLO_CurrentEntityID().View())
                               : std::string(type.EntityID.View());
      // A type with no entity of its own has fallen back to the current entity. The order picker
      // is given the entity, so an order number chosen under another one is emptied.
      if (core::Clip(entity) != core::Clip(entity_.View())) orderNo_ = "";
      TakeEntity(entity);
    }
    // RPT1 is a shared buffer, so what is still needed from it is copied before further database
    // calls are made.
    std::string rateType(core::Clip(type.XRType.View()));
    std::string taxRateType(core::Clip(type.XRTypeTax.View()));
    bool usesOrder = type.UseOrder == 1;
    ratePeriod_ = RatePeriodHolding("PXXRPeriod", rateType, invoiceDate_);
    taxRateType_ = taxRateType;
    if (ratePeriod_ == 0) {
      runtime::Message(
          "There is no appropriate Exchange Rate ID for this type. Please change "
          "Transaction Type.",
          "Warning", runtime::icon::kAsterisk);
      ClearRates();
      return Refuse("?LOC:INVTYPEDESC");
    }
    rateType_ = rateType;
    rateCurrency_ = quarn::GLO_CCY1().View();
    // The rate is looked up from the home currency to the currency of the batch. A rate of 0
    // counts as not set and is refused below with the type left in place; Process tests the same
    // again.
    rate_ = quarn::QueryNumber(
        "select Rate from DBA.PXXRate where XRPeriod = " + std::to_string(ratePeriod_) +
        " and Ccy1 = '" + core::SqlEscape(rateCurrency_.View()) + "' and Ccy2 = '" +
        core::SqlEscape(currency_.View()) + "'");
    if (rate_.Value().IsZero()) {
      runtime::Message("Currency Rate for Exchange Rate Period = " + std::to_string(ratePeriod_) +
                           " had not been set",
                       "Warning", runtime::icon::kAsterisk);
      return Refuse("?LOC:INVTYPEDESC");
    }
    usesOrder_ = usesOrder;
    // A type that works without orders cannot take advances, so a ticked box is undone with a
    // message. For one that uses orders the box is ticked here, and Process will then ask for an
    // order number unless the user unticks it.
    if (!usesOrder_ && includeAdvance_ == 1) {
      RefuseAdvance();
    } else if (usesOrder_) {
      includeAdvance_ = 1;
      Window()["?GROUPORDER"].SetHidden(false);
    }
    return kBenign;
  }

  void RefuseAdvance() {
    runtime::Message("Transaction type that not using order cannot be use for Advance.", "Warning",
                     runtime::icon::kAsterisk);
    includeAdvance_ = 0;
    orderNo_ = "";
    Window()["?GROUPORDER"].SetHidden(true);
  }

  // typed tells an entry in the field from a choice in the picker. A typed code that is not found
  // opens the picker; after a choice it is not opened again.
  int TakeSupplier(bool typed) {
    classlib::FileManager& suppliers = classlib::FileManager::ForFile("APSUPPLIER");
    auto read = [&] {
      quarn::APS4().SuppID = supplier_.View();
      return ReadByKey(suppliers, "APS4:KEY1") == classlib::kNoError;
    };
    if (typed && !supplier_.IsBlank() && !read()) {
      if (!LookUpSupplier(supplier_)) return Refuse("?LOC:SUPPID");
    }
    const quarn::APSupplier& found = quarn::APS4();
    // read() has to come first: it refills the buffer that found refers to, also for a supplier_
    // the picker has just changed. A blocked supplier or one outside the group range is treated
    // like one not found, and the currency is emptied with it.
    if (!read() || found.BlockAP_ != 0 || found.GroupA_ID < Glo_FromSuppGroup() ||
        found.GroupA_ID > Glo_ToSuppGroup()) {
      supplier_ = "";
      supplierName_ = "";
      currency_ = "";
      Window().Display();
      return Refuse("?LOC:SUPPID");
    }
    supplierName_.AssignCut(found.SuppName.View());
    currency_ = found.CurrencyID.View();
    return TakeType();
  }

  void ChooseSupplier() {
    if (LookUpSupplier(supplier_)) TakeSupplier(false);
  }

  // Only the date just entered is emptied, the other one stays. From the 10th to the 5th is
  // refused for its order; from the 10th with no end date is refused when the invoice is dated the
  // 8th.
  int TakeReceivingDate(core::DATE& date, const char* control) {
    if (date.IsEmpty()) return kBenign;
    std::string refusal;
    if (!receivedFrom_.IsEmpty() && !receivedTo_.IsEmpty() && receivedTo_ < receivedFrom_)
      refusal = "To Receiving Date must be greater than or equal with From Receiving Date!";
    else if (!invoiceDate_.IsEmpty() && invoiceDate_ < date)
      refusal = "Invoice Date must be greater than or equal with Receiving Date!";
    if (refusal.empty()) return kBenign;
    runtime::Message(refusal, "Warning", runtime::icon::kHand);
    date = core::Date();
    return Refuse(control);
  }

  int TakeIncludeAdvance() {
    if (includeAdvance_ == 1 && !usesOrder_) {
      RefuseAdvance();
      return kBenign;
    }
    Window()["?GROUPORDER"].SetHidden(includeAdvance_ != 1);
    if (includeAdvance_ != 1) {
      // A number left behind would still be handed to the database by Process, although its
      // control is hidden.
      orderNo_ = "";
      return kBenign;
    }
    return Refuse("?LOC:ORDERNO");
  }

  int TakeOrder() {
    if (orderNo_.IsBlank()) return kBenign;
    // SqlEscape keeps a quote in the typed number from ending the SQL text. An order without a row
    // in the view is emptied, so Process cannot send it.
    if (quarn::QueryCount("select count(*) from DBA.vAPAdvance where OrderNo='" +
                          core::SqlEscape(orderNo_.View()) + "'") == 0) {
      orderNo_ = "";
      return Refuse("?LOC:ORDERNO");
    }
    return kBenign;
  }

  void ChooseOrder() {
    // The picker is told through a global what is wanted and answers the same way, with the chosen
    // row in the vAPAdv buffer. That buffer counts only after kRequestCompleted.
    runtime::GlobalRequest() = runtime::kSelectRecord;
    SELECTORDERTOADVANCE_AP(supplier_.View(), invoiceDate_, entity_.View(), currency_.View());
    if (runtime::GlobalResponse() == runtime::kRequestCompleted)
      orderNo_.AssignCut(quarn::vAPAdv().OrderNo.View());
  }

  int TakeUseProject() {
    // A type is meant for use either with or without projects, and the type drop filters on the
    // same field. A type that no longer matches the tick is therefore cleared, together with the
    // entity and the order when the entity came from the type.
    if (!type_.IsBlank() && ReadType() && quarn::RPT1().UseProject != useProject_) {
      ClearType();
      if (clearEntity_ != 1) {
        entity_ = "";
        entityDescription_ = "";
        orderNo_ = "";
      }
    }
    // The queue was loaded under the old value of Loc:UseProject, so it has to be built anew.
    DropList(0).ResetQueue();
    return TakeType();
  }

  void ChooseRatePeriod() {
    runtime::GlobalRequest() = runtime::kSelectRecord;
    quarn::SELECTVIEWXRRATE(ratePeriod_);
    if (runtime::GlobalResponse() == runtime::kRequestCompleted)
      ratePeriod_ = quarn::PXX3().XRPeriod;
  }

  void Process() {
    // The criteria are tested again here because the user may have passed over a field or had it
    // emptied by a refusal. The first one missing gets the focus; the void cast drops the kNotify,
    // which a button action has no use for.
    if (invoiceDate_.IsEmpty()) return void(Refuse("?LOC:INVDATE"));
    if (type_.IsBlank()) return void(Refuse("?LOC:INVTYPEDESC"));
    if (supplier_.IsBlank()) return void(Refuse("?LOC:SUPPID"));
    if (currency_.IsBlank()) return void(Refuse("?LOC:CCY"));
    if (receivedFrom_.IsEmpty()) return void(Refuse("?LOC:RCPDATE1"));
    if (receivedTo_.IsEmpty()) return void(Refuse("?LOC:RCPDATE2"));
    if (includeAdvance_ == 1 && orderNo_.IsBlank()) return void(Refuse("?LOC:ORDERNO"));
    if (ratePeriod_ == 0) {
      runtime::Message(
          "There is no appropriate Exchange Rate ID for this type. Please change "
          "Transaction Type",
          "Warning", runtime::icon::kAsterisk);
      return void(Refuse("?LOC:INVTYPEDESC"));
    }
    if (rate_.Value().IsZero()) {
      runtime::Message("Currency Rate for Exchange Rate Period = " + std::to_string(ratePeriod_) +
                           " had not been set",
                       "Warning", runtime::icon::kAsterisk);
      return void(Refuse("?LOC:INVTYPEDESC"));
    }
    if (site1_.IsBlank()) return void(Refuse("?SITEID1DESC"));
    if (site2_.IsBlank()) return void(Refuse("?SITEID2DESC"));
    // The routine takes its arguments by position, and the number it returns is kept in filled_. A
    // value other than 0 locks the criteria, which happens in ApplyState right after this action.
    filled_ = static_cast<core::LONG>(
        quarn::QueryNumber(quarn::SqlCall("select DBA.AP_InvoiceToProcess")
                               .Number(static_cast<long long>(session_.Number()))
                               .Text(quarn::GLO_CurrentSiteID().View())
                               .Text(site1_.View())
                               .Text(site2_.View())
                               .Text(entity_.View())
                               .Text(supplier_.View())
                               .Text(currency_.View())
                               .Date(receivedFrom_)
                               .Date(receivedTo_)
                               .Number(static_cast<long long>(includeReturn_ == 1 ? 1 : 0))
                               .Number(static_cast<long long>(includeAdvance_ == 1 ? 1 : 0))
                               .Text(orderNo_.View())
                               .Number(static_cast<long long>(useProject_ == 1 ? 1 : 0))
                               .Login()
                               .Str())
            .ToInteger());
    if (filled_ == 0)
      runtime::Message("No Receiving/Purchase Return will be proceed!", "Warning",
                       runtime::icon::kAsterisk);
    SetUpAgain(0);
    Reset(true);
    Totals();
  }

  // The count and net of the marked rows; the tax-invoice group shows while a marked
  // tax-bearing group is there and the login may fill a tax invoice number.
  void Totals() {
    runtime::Window& w = Window();
    marked_ = session_.MarkedCount();
    net_ = session_.MarkedNet();
    w["?CREATEINV"].SetDisabled(marked_ == 0);
    // Counts the groups of marked tax-bearing rows, not the rows. Two rows of project A and one of
    // project B, otherwise alike, give 2, and CreateInvoices then refuses a tax invoice number,
    // which can belong to one invoice only.
    taxInvoices_ = quarn::QueryCount(
        "select count() from (select TaxCalc,ProjectID from DBA.APInvoiceToProcess where "
        "SessionID =" +
            std::to_string(session_.Number()) +
            " and Selected = 1 and TRNo <> '0' and TaxCalc <> 'N' group by "
            "SuppID,TaxCalc,CurrentyID,ProjectID) as Z",
        quarn::SqlFailure::Stop());
    bool taxGroup = HasRights() && Rights().Holds(kFillTaxInvoiceNo) && taxInvoices_ != 0;
    w["?GROUPTAX"].SetHidden(!taxGroup);
    w["?GROUPTAX"].SetDisabled(!taxGroup);
    // Values of a hidden group must not stay behind: CreateInvoices sends taxRatePeriod_ on either
    // path, and a forgotten number would come back when the group is shown again.
    if (!taxGroup) {
      taxInvoiceNo_ = "";
      taxInvoiceDate_ = submitDate_ = slipDate_ = core::Date();
      deductionSlip_ = "";
      taxRatePeriod_ = 0;
    } else if (taxAddressee_.IsBlank()) {
      // The supplier of the batch is the first proposal. It goes through the same test as an
      // entry, so with parent suppliers in use it stays only if it is recorded as its own parent.
      taxAddressee_ = supplier_.View();
      TakeTaxAddressee();
    }
    EnableTaxDetails();
    w.Display();
  }

  void EnableTaxDetails() {
    runtime::Window& w = Window();
    // The controls open in two steps: a number opens the date, the submit date and the deduction
    // slip with its date; the rate period and its picker need the date too, because the period is
    // tested against it.
    bool numbered = !taxInvoiceNo_.IsBlank();
    for (const char* control : kTaxInvoiceDetails) w[control].SetDisabled(!numbered);
    bool dated = numbered && !taxInvoiceDate_.IsEmpty();
    w["?LOC:XRPERIODTAX"].SetDisabled(!dated);
    w["?CALLLOOKUP:5"].SetDisabled(!dated);
  }

  // The addressee must exist and, with parent suppliers in use, be a child of the
  // batch's supplier.
  int TakeTaxAddressee() {
    quarn::APS1().SuppID = taxAddressee_.View();
    bool found =
        ReadByKey(classlib::FileManager::ForFile("APSUPPLIER2"), "APS1:KEY1") == classlib::kNoError;
    // With useParent_ at 0 an existing supplier is enough; with 1 its parent must be the batch's
    // supplier, and other values allow none. Clip drops trailing blanks, so padding does not make
    // equal codes differ.
    bool allowed = found && (useParent_ == 0 ||
                             (useParent_ == 1 && core::Clip(quarn::APS1().ParentID.View()) ==
                                                     core::Clip(supplier_.View())));
    if (allowed) return kBenign;
    taxAddressee_ = "";
    return Refuse("?LOC:SUPPTAXTO");
  }

  void ChooseTaxAddressee() {
    quarn::RPT().SuppID = supplier_.View();
    quarn::APS1().SuppID = taxAddressee_.View();
    runtime::GlobalRequest() = runtime::kSelectRecord;
    SELECTSUPPLIERTAXTO();
    if (runtime::GlobalResponse() == runtime::kRequestCompleted) {
      taxAddressee_ = quarn::APS1().SuppID.View();
      TakeTaxAddressee();
    }
  }

  int TakeTaxInvoiceNo() {
    // Without a number the other tax data has no meaning and is emptied. With one, the kNotify is
    // no refusal: it moves the focus on to the date, which CreateInvoices requires.
    if (taxInvoiceNo_.IsBlank()) {
      taxInvoiceDate_ = submitDate_ = slipDate_ = core::Date();
      deductionSlip_ = "";
      taxRatePeriod_ = 0;
      EnableTaxDetails();
      return kBenign;
    }
    EnableTaxDetails();
    return Refuse("?LOC:TAXINVOICEDATE");
  }

  // The earliest receiving of the marked tax-bearing rows, or the invoice date.
  core::Date TaxBaseDate() const {
    // min over no rows is null, which arrives as an empty date and gives way to the invoice date.
    core::Date earliest = quarn::QueryDate(
        "select min(b.TRDate) from DBA.APInvoiceToProcess as a join DBA.INTransHdr as b on "
        "(b.SiteID=a.SiteID and b.Sys=a.Sys) where a.SessionID = " +
            std::to_string(session_.Number()) +
            " and a.Selected = 1 and a.TRNo <> '0' and a.TaxCalc <> 'N'",
        quarn::SqlFailure::Stop());
    return earliest.IsEmpty() ? invoiceDate_ : earliest;
  }

  int TakeTaxInvoiceDate() {
    if (!taxInvoiceDate_.IsEmpty()) {
      core::Date limit = TaxDateLimit(TaxBaseDate());
      if (taxInvoiceDate_ > limit) {
        runtime::Message("Tax Invoice Date must be lower than or equal with " + Shown(limit),
                         "Warning", runtime::icon::kHand);
        taxInvoiceDate_ = core::Date();
      } else {
        // The period is proposed from the date. 0 means none was found; TakeTaxRatePeriod lets
        // that pass, and CreateInvoices asks for a period later.
        taxRatePeriod_ = TaxRatePeriodOn(taxInvoiceDate_);
      }
    }
    if (taxInvoiceDate_.IsEmpty()) {
      taxRatePeriod_ = 0;
      EnableTaxDetails();
      return Refuse("?LOC:TAXINVOICEDATE");
    }
    EnableTaxDetails();
    return TakeTaxRatePeriod();
  }

  // The first period of the type's tax rate type that holds the date.
  core::LONG TaxRatePeriodOn(core::Date date) {
    if (!ReadType()) return 0;
    return RatePeriodHolding("PXXRPeriodTax", quarn::RPT1().XRTypeTax.View(), date);
  }

  int TakeTaxRatePeriod() {
    if (taxRatePeriod_ == 0) return kBenign;
    quarn::PTAX().XRPeriod = taxRatePeriod_;
    bool found = ReadByKey(classlib::FileManager::ForFile("PXXRPERIODTAX"), "PTAX:KEY1") ==
                 classlib::kNoError;
    if (found && taxInvoiceDate_ >= quarn::PTAX().Date1 && taxInvoiceDate_ <= quarn::PTAX().Date2)
      return kBenign;
    taxRatePeriod_ = 0;
    return Refuse("?LOC:XRPERIODTAX");
  }

  void ChooseTaxRatePeriod() {
    quarn::RPT().TaxInvoiceDate = taxInvoiceDate_;
    quarn::PTAX().XRPeriod = taxRatePeriod_;
    runtime::GlobalRequest() = runtime::kSelectRecord;
    SELECTRPXRPERIODTAX_AP();
    if (runtime::GlobalResponse() == runtime::kRequestCompleted) {
      taxRatePeriod_ = quarn::PTAX().XRPeriod;
      TakeTaxRatePeriod();
    }
  }

  void CreateInvoices() {
    runtime::Window& w = Window();
    // The test applies when returns are included, since these can outweigh the receivings. A net
    // of 0 passes, one of -50 is refused.
    if (includeReturn_ == 1 && net_.Value() < core::Decimal()) {
      runtime::Message("Cannot create invoice from negative amount", "Warning",
                       runtime::icon::kHand);
      return void(Refuse("?CREATEINV"));
    }
    quarn::SqlCall call("select DBA.AP_CreateInvoiceToProcess");
    // The number counts only while its group is shown, so the last Totals has a say in which path
    // is taken.
    bool taxPath = !w["?GROUPTAX"].Hidden() && !taxInvoiceNo_.IsBlank();
    if (taxPath) {
      if (taxInvoiceDate_.IsEmpty()) return void(Refuse("?LOC:TAXINVOICEDATE"));
      if (taxRatePeriod_ == 0) return void(Refuse("?LOC:XRPERIODTAX"));
      if (taxInvoices_ > 1) {
        runtime::Message("Cannot use Tax Invoice No for more than one tax Purchase Invoice!",
                         "Create Invoice", runtime::icon::kExclamation);
        return;
      }
    } else if (taxRatePeriod_ == 0) {
      // Without a tax invoice the tax rate period falls back in steps: one of the type's tax rate
      // type in PXXRPeriod that holds the invoice date, else the batch's own rate period. A period
      // already set is kept.
      taxRatePeriod_ = RatePeriodHolding("PXXRPeriod", taxRateType_, invoiceDate_);
      if (taxRatePeriod_ == 0) taxRatePeriod_ = ratePeriod_;
    }
    // Arguments go by position. The five tax-invoice values are added at the end on the tax path
    // only, so without a number the routine is called with the shorter list.
    call.Number(static_cast<long long>(session_.Number()))
        .Text(quarn::GLO_CurrentSiteID().View())
        .Text(site1_.View())
        .Text(site2_.View())
        .Text(entity_.View())
        .Number(static_cast<long long>(quarn::GLO_CurrentPeriod()))
        .Date(invoiceDate_)
        .Text(type_.View())
        .Number(static_cast<long long>(includeAdvance_ == 1 ? 1 : 0))
        .Text(orderNo_.View())
        .Number(static_cast<long long>(ratePeriod_))
        .Number(static_cast<long long>(taxRatePeriod_))
        .Login()
        .Text(taxAddressee_.View());
    if (taxPath) {
      call.Text(taxInvoiceNo_.View())
          .Date(taxInvoiceDate_)
          .Date(submitDate_)
          .Text(deductionSlip_.View())
          .Date(slipDate_);
    }
    core::LONG created = static_cast<core::LONG>(
        quarn::QueryNumber(call.Str(), quarn::SqlFailure::Stop()).ToInteger());
    runtime::Message(std::to_string(created) + " invoice(s) created successfully.",
                     "Create Invoice", runtime::icon::kAsterisk);
    Reset(true);
    std::string session = std::to_string(session_.Number());
    // The marks that are left tell whether something remains to be done. Closing is posted rather
    // than done at once, so this action and the ApplyState and Display after it finish on an open
    // window; Kill then removes the session's rows.
    if (quarn::QueryCount("select Count(*) from DBA.APInvoicetoProcess where SessionID=" + session +
                              " and Selected = 1 and TRNo <> '0'",
                          quarn::SqlFailure::Stop()) == 0) {
      w.Post(runtime::event::kCloseWindow);
      return;
    }
    if (quarn::QueryCount("select Count(*) from DBA.TempInvRetFail where SessionID=" + session +
                              " and Modul_ = 'AP'",
                          quarn::SqlFailure::Stop()) > 0)
      runtime::Message("Some Purchase Return are failed to be proceed.", "Warning",
                       runtime::icon::kAsterisk);
    SetUpAgain(0);
    Reset(true);
    Totals();
    w.Select(Control(kList));
  }

  // The placeholder row stays in the table next to the filled ones, so a query over the session's
  // receivings has to leave out TRNo '0'.
  InvoicingSession session_{0, InvoicingSession::Placeholder::Kept};
  bool counted_ = false;
  core::SHORT clearEntity_ = 0, useParent_ = 1;
  bool usesOrder_ = false;
  core::LONG filled_ = 0;
  core::DATE invoiceDate_, receivedFrom_, receivedTo_;
  core::CSTRING<41> typeDescription_;
  core::CSTRING<6> type_;
  // Kept from the type by TakeType, so that CreateInvoices can look for the tax rate period
  // without reading the type again.
  std::string taxRateType_;
  core::CSTRING<11> supplier_;
  core::CSTRING<51> supplierName_;
  core::STRING<3> currency_;
  core::SHORT includeReturn_ = 0, includeAdvance_ = 0, useProject_ = 0;
  core::CSTRING<16> orderNo_;
  core::LONG ratePeriod_ = 0;
  core::STRING<5> rateType_;
  core::STRING<3> rateCurrency_;
  core::PDECIMAL<19, 4> rate_;
  core::STRING<26> siteDescription_, site1Description_, site2Description_;
  core::CSTRING<11> site1_, site2_;
  core::CSTRING<11> entity_;
  core::CSTRING<51> entityDescription_;
  // These and net_ are as fresh as the last Totals, and CreateInvoices relies on them, so a change
  // of marks has to be followed by Totals.
  core::LONG marked_ = 0, taxInvoices_ = 0;
  core::PDECIMAL<19, 4> net_;
  core::CSTRING<11> taxAddressee_;
  core::CSTRING<51> taxInvoiceNo_, deductionSlip_;
  core::DATE taxInvoiceDate_, submitDate_, slipDate_;
  core::LONG taxRatePeriod_ = 0;
};

const ExportRegistration kExport("APPRE_INVOICETOPROCESS", "()",
                                 &ExportedWindow<&APPRE_INVOICETOPROCESS>);

}  // namespace

void APPRE_INVOICETOPROCESS() {
  classlib::RunWindow<InvoicingProcessWindow>(kProfile);
}

}  // namespace torva
