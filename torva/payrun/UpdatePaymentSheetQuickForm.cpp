// UpdatePaymentSheetQuickForm: the sheet of the payment run in the APCollection buffer
// (its keys also in APCD:SiteID and APCD:Sys), opened from the run list. The run's lines
// with their invoices, instalments, suppliers and open amounts, all of them, the selected
// or the unselected ones; a double-click, Select All and Unselect All choose which lines
// are paid while the run is not confirmed; the Quick Update group below edits the
// highlighted line (how it is paid, through which cash type and contra list, how much)
// and carries the choices just saved to the next line; Create Payment opens the payment
// creation of a confirmed run once no payable line pays more than its instalment owes.
// A void run's lines are looked at only. A check whose question fails stops with the
// driver's message: no answer never lets the payment creation open.

#include <optional>
#include <string>
#include <vector>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/APPaymentRun.h"
#include "platform/quarn/records/CA.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/ToolbarButtons.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/MarkedRowsBrowse.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/frame/ReadByKey.h"
#include "torva/lookups/ScheduleDocument.h"
#include "torva/payrun/ContraListFilter.h"
#include "torva/payrun/PaymentRunType.h"
#include "torva/payrun/PaymentRunWindows.h"
#include "torva/payrun/PaymentSheetRules.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::APC;
using quarn::APCD;
using quarn::ColumnUse;

constexpr size_t kCreatePayment = 1, kType = 4, kSelectAll = 5, kUnselectAll = 6;
// Which lines the list shows (LOC:Selected).
constexpr core::SHORT kShowSelected = 1, kShowAll = 2, kShowUnselected = 3;
// The list's amount columns: the instalment, what it still owes, the unapproved payments.
constexpr size_t kAmountColumns[] = {9, 10, 11};

const ListProfile kProfile{
    .procedure = "UpdatePaymentSheetQuickForm",
    .resource = "torva$torva208",
    .rights = {.key = "UpdatePaymentSheetQuickForm",
               .rights = {{kCreatePayment, "Create Payment", {"?CREATEPAYMENT"}},
                          {kType, "Type", {"?GROUPTYPE"}},
                          {kSelectAll, "SelectAll", {"?GROUPSELECTALL"}},
                          {kUnselectAll, "UnselectAll", {"?GROUPUNSELECTALL"}}}},
    .files = {"DUMMYTOTALS", "APTABLENAMES", "CATRTYPE", "CATRTYPEUSERS", "GLCOA",
              "CACONTRAACCLIST"},
    .browses = {{.file = "APCOLLECTIONDTL",
                 .alias = "APCD",
                 .list = "?LIST",
                 .columns = {{.field = "APCD:Selected", .icon = true},
                             {.field = "RPT:TrDate"},
                             {.field = "APCD:InvoiceNo"},
                             {.field = "RPT:TrManualRef"},
                             {.field = "RPP:DueDate"},
                             {.field = "APS4:SuppID"},
                             {.field = "APS4:SuppName"},
                             {.field = "RPT:CurrencyID"},
                             {.field = "RPP:Amount"},
                             {.field = "vIn3:Discrepancy"},
                             {.field = "vIn3:UnapprovePayment"},
                             {.field = "APCD:Remarks"},
                             {.field = "RPP:No_", .use = ColumnUse::Hidden},
                             {.field = "APCD:SiteID", .use = ColumnUse::Hidden},
                             {.field = "APCD:Sys", .use = ColumnUse::Hidden},
                             {.field = "APCD:SchNo", .use = ColumnUse::Hidden},
                             {.field = "RPT:SiteID", .use = ColumnUse::Hidden},
                             {.field = "RPT:Sys", .use = ColumnUse::Hidden},
                             {.field = "RPT:SuppID", .use = ColumnUse::Hidden}},
                 .joins = {{.key = "RPT:No_", .alias = "RPT", .linkingFields = {"APCD:InvoiceNo"}},
                           {.key = "RPP:PK",
                            .alias = "RPP",
                            .linkingFields = {"RPT:SiteID", "RPT:Sys", "APCD:SchNo"}},
                           {.key = "APS4:KEY1", .alias = "APS4", .linkingFields = {"RPT:SuppID"}},
                           {.key = "vIn3:PK",
                            .alias = "vIn3",
                            .linkingFields = {"RPT:SiteID", "RPT:Sys", "APCD:SchNo"}}},
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.close = "?CLOSE"}}},
};

// The cash-module types of one document kind that the login may use, not system types,
// not numbered by hand, on an account of the run's entity; the chosen code goes to the
// line's transaction type.
DropListProfile TransactionTypes(std::string_view control, std::string_view filter) {
  return {.control = control,
          .file = "CATRTYPEUSERS",
          .sortKey = "CATU:KEY1",
          .filter = filter,
          .fields = {"CAT:Description", "CAT:TrType"},
          .updates = {{"CAT:TrType", "_TrType"}},
          .joins = {{.file = "CATRTYPE", .key = "CAT:KEY1", .linkingFields = {"CATU:TrType"}},
                    {.file = "GLCOA", .key = "GLC7:KEY1", .linkingFields = {"CAT:COAID"}}}};
}

const std::vector<DropListProfile> kDropLists{
    TransactionTypes("?_TRTYPEDESCCASH",
                     "CAT:DocType ='2' and CATU:LoginID = Glo:CurrentLogin and CAT:system_ = 0 "
                     "and CAT:Numbering <> 1 and GLC7:EntityID = APC:EntityID"),
    TransactionTypes("?_TRTYPEDESCBANK",
                     "CAT:DocType = '4' and CATU:LoginID = Glo:CurrentLogin and CAT:system_ = 0 "
                     "and CAT:Numbering <> 1 and GLC7:EntityID = APC:EntityID"),
    TransactionTypes("?_TRTYPEDESCCHECK",
                     "CAT:DocType = '8' and CATU:LoginID = Glo:CurrentLogin and CAT:system_ = 0 "
                     "and CAT:Numbering <> 1 and GLC7:EntityID = APC:EntityID"),
};

const std::vector<std::string> kTypesWithoutChecks{"Cash|#1", "Bank|#2", "Return|#4"};

// A sheet line's keys.
struct LineKeys {
  std::string siteID;
  core::LONG sys = 0;
  std::string invoiceNo;
  core::LONG schNo = 0;

  bool operator==(const LineKeys&) const = default;
};

class PaymentSheet : public ListWindow {
 public:
  PaymentSheet(const ListProfile& profile, runtime::Window& window)
      : ListWindow(profile, window) {
    window.Bind("LOC:TotalSelected", totalSelected_);
    window.Bind("LOC:TotalUnselected", totalUnselected_);
    window.Bind("LOC:Selected", shown_);
    window.Bind("_InvoiceNo", invoiceNo_);
    window.Bind("_SchNo", schNo_);
    window.Bind("_Type", type_);
    window.Bind("_TrType", transactionType_);
    window.Bind("_TrTypeDescCash", cashType_);
    window.Bind("_TrTypeDescBank", bankType_);
    window.Bind("_TrTypeDescCheck", checkType_);
    window.Bind("_ListID", contraList_);
    window.Bind("_Amount", amount_);
    window.Bind("_Ccy", currency_);
    window.Bind("_Remarks", remarks_);
    window.Bind("LOC:PaidWith", paidWith_);
    // The names the transaction types' filters read.
    BindName("Glo:CurrentLogin", &quarn::GLO_CurrentLogin());
    BindName("APC:EntityID", &APC().EntityID);
    // The run, as the list left it.
    runSite_ = APCD().SiteID.Clipped();
    runSys_ = APCD().Sys;
  }

  // The contra-list lookup reads no line once the sheet is closed.
  int Kill() override {
    PaymentRunType() = 0;
    return ListWindow::Kill();
  }

  int TakeEvent() override {
    if (TakeOwnKey()) return kBenign;
    int result = ListWindow::TakeEvent();
    if (HasWindow() && Window().IsOpen()) FollowHighlight();
    return result;
  }

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t) override {
    return std::make_unique<MarkedRowsBrowse>();
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.whereClause = "APCD.\"SiteID\" = " + core::SqlString(runSite_) +
                        " AND APCD.\"Sys\" = " + std::to_string(runSys_);
    auto [a, b] = shown_ == kShowSelected   ? std::pair{1, 1}
                  : shown_ == kShowUnselected ? std::pair{0, 0}
                                              : std::pair{0, 1};
    setUp.globalFilter = "APCD.\"SchNo\" = RPP.\"No_\" AND (APCD.\"Selected\" = " +
                         std::to_string(a) + " OR APCD.\"Selected\" = " + std::to_string(b) + ")";
    return setUp;
  }

  int OpenedList() override {
    runtime::Window& w = Window();
    runtime::Control& list = w["?LIST"];
    list.SetIconName(1, "~yes3.ico");
    list.Alert(runtime::key::kMouseLeft2);
    for (size_t column : kAmountColumns) list.SetColumnPicture(column, ScheduleAmountPicture());
    w["?_AMOUNT"].SetPicture(ScheduleAmountPicture());
    for (const char* control : {"?_TYPE", "?_LISTID", "?_AMOUNT"})
      w[control].Alert(runtime::key::kEnter);
    bool voided = APC().void_ != 0;
    w["?GROUP1"].SetDisabled(voided);
    w["?CREATEPAYMENT"].SetHidden(voided);
    bool confirmed = APC().Confirm != 0;
    w["?SELECTALL"].SetDisabled(confirmed);
    w["?UNSELECTALL"].SetDisabled(confirmed);
    OfferPaymentTypes();
    AddDropLists(kDropLists);
    CountLines();
    ClearLine();
    return kBenign;
  }

  int TakeAcceptedFirst() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (field == Control("?LOC:SELECTED")) {
      ShowOtherLines();
    } else if (field == Control("?SELECTALL")) {
      SelectAll(1);
    } else if (field == Control("?UNSELECTALL")) {
      SelectAll(0);
    } else if (field == Control("?CREATEPAYMENT")) {
      CreatePayment();
    } else if (field == Control("?_TYPE")) {
      ChangeType();
    } else if (field == Control("?_LISTID")) {
      if (!w.AcceptAll() && !TakeContraList()) return kNotify;
    } else if (field == Control("?_LISTID:CL")) {
      LookUpContraList();
    } else if (field == Control("?_AMOUNT")) {
      if (!w.AcceptAll()) TakeAmount();
    } else if (field == Control("?SAVECHANGES")) {
      SaveAndGoOn();
    } else {
      return ListWindow::TakeAcceptedFirst();
    }
    return kNotify;
  }

 private:
  // A double-click flips the line's selection; Enter walks the editor's fields.
  bool TakeOwnKey() {
    runtime::Window& w = Window();
    if (w.Event() != runtime::event::kAlertKey) return false;
    int field = w.Field();
    if (w.Keycode() == runtime::key::kMouseLeft2 && field == Control("?LIST")) {
      ToggleLine();
      return true;
    }
    if (w.Keycode() != runtime::key::kEnter) return false;
    if (field == Control("?_TYPE")) {
      w.Select(Control("?_LISTID"));
    } else if (field == Control("?_LISTID")) {
      w.Select(Control("?_AMOUNT"));
    } else if (field == Control("?_AMOUNT")) {
      w.Select(Control("?SAVECHANGES"));
    } else {
      return false;
    }
    return true;
  }

  std::string RunWhere() const {
    return "SiteID= '" + core::SqlEscape(runSite_) + "' and Sys = " + std::to_string(runSys_);
  }

  // AP Checks is offered only where the AP settings pay by check; without the settings'
  // row the window's own list stays.
  void OfferPaymentTypes() {
    quarn::APTableNames& names = quarn::APT();
    records::ClearRecord(names);
    names.ID = 1;
    if (ReadByKey(classlib::FileManager::ForFile("APTABLENAMES"), "APT:KEY1") != classlib::kNoError)
      return;
    if (names.AP_CheckisPayment != 1) Window()["?_TYPE"].SetEntries(kTypesWithoutChecks);
  }

  // The lines of the whole run, selected and not, whatever the list shows.
  void CountLines() {
    quarn::SqlFailure failure = quarn::SqlFailure::FileError("CalculateTotal ROUTINE  = ");
    totalSelected_ = quarn::QueryCount(
        "Select count(*) from DBA.APCollectionDtl where " + RunWhere() + " and Selected=1", failure);
    totalUnselected_ = quarn::QueryCount(
        "Select count(*) from DBA.APCollectionDtl where " + RunWhere() + " and Selected=0", failure);
    Window().Display();
  }

  // The list read again where it stands, the totals counted and the line loaded again.
  void ReloadLines() {
    Browse().ResetQueue();
    CountLines();
    loaded_.reset();
    FollowHighlight();
  }

  void ShowOtherLines() {
    SetUpAgain(0);
    Browse().Reset(1);
    Browse().ResetQueue();
    Reset(true);
    loaded_.reset();
    FollowHighlight();
  }

  void ToggleLine() {
    if (APC().Confirm != 0 || Browse().Records() == 0 || !loaded_) return;
    quarn::SendStatement(
        "Update DBA.APCollectionDtl set Selected=(if Selected=0 then 1 else 0 endif) where " +
            RunWhere() + " and InvoiceNo='" + core::SqlEscape(loaded_->invoiceNo) +
            "' and SchNo=" + std::to_string(loaded_->schNo),
        quarn::SqlFailure::FileError("Update DBA.APCollectionDtl "));
    ReloadLines();
  }

  void SelectAll(int selected) {
    if (APC().Confirm != 0) return;
    std::string value = std::to_string(selected);
    quarn::SendStatement(
        "Update DBA.APCollectionDtl set Selected=" + value + " where " + RunWhere(),
        quarn::SqlFailure::FileError("Update DBA.APCollectionDtl=" + value + " "));
    ReloadLines();
  }

  // A confirmed run with a payable line and no payable line paying more than its
  // instalment still owes; a question without an answer stops here too.
  void CreatePayment() {
    auto refuse = [](const char* text) {
      runtime::Message(text, "Warning", runtime::icon::kExclamation);
    };
    if (APC().Confirm != 1) return refuse("Please confirm, before create payment");
    std::string site = core::SqlEscape(runSite_), sys = std::to_string(runSys_);
    std::optional<core::LONG> nothing = quarn::AskCount(
        "Select 1 where not exists(select 1 from DBA.APCollectionDtl a where a.SiteID = '" + site +
        "' and a.Sys = " + sys + " and a.Selected = 1 and a.Amount > 0)");
    if (!nothing) return;
    if (*nothing == 1) return refuse("Cannot create payment! No transactions can be processed.");
    // Only what is still to be paid is compared: a line paid in part by an earlier type
    // no longer owes what it planned.
    std::optional<core::LONG> above = quarn::AskCount(
        "Select 1 where exists(select 1 from DBA.VAPCollectionPayable a where a.SiteID = '" + site +
            "' and a.Sys = " + sys + " and a.Amount > a.Discrepancy)",
        quarn::SqlFailure::FileError("Paid amount compare with outstanding amount  = "));
    if (!above) return;
    if (*above == 1) return refuse("Paid amount cannot greater than outstanding amount");
    Update();
    OpenNeighbour("FPAIDPAYMENTRESULT");
    Reset(true);
    ReloadLines();
  }

  // --- The line editor ---

  std::optional<LineKeys> HighlightedKeys() const {
    if (Browse().Records() == 0 || Browse().Selected() == 0) return std::nullopt;
    return LineKeys{APCD().SiteID.Clipped(), APCD().Sys, APCD().InvoiceNo.Clipped(),
                    APCD().SchNo};
  }

  // The highlighted line is loaded when another one is highlighted; values typed into the
  // editor stay while the same line is.
  void FollowHighlight() {
    std::optional<LineKeys> keys = HighlightedKeys();
    if (!keys) {
      if (loaded_ || !cleared_) ClearLine();
      return;
    }
    if (loaded_ && *loaded_ == *keys) return;
    LoadLine(*keys);
  }

  void ClearLine() {
    loaded_.reset();
    carried_.reset();
    cleared_ = true;
    invoiceNo_ = "";
    schNo_ = 0;
    type_ = 0;
    ClearTransactionType();
    contraList_ = "";
    amount_ = 0;
    remarks_ = "";
    paidWith_ = "";
    open_ = core::Decimal();
    PaymentRunType() = 0;
    runtime::Window& w = Window();
    ShowType(0);
    w["?LOC:PAIDWITH:Prompt"].SetHidden(true);
    w["?LOC:PAIDWITH"].SetHidden(true);
    w["?PAID:GROUP"].SetDisabled(true);
    w["?SAVECHANGES"].SetDisabled(true);
    w.Display();
  }

  void LoadLine(const LineKeys& keys) {
    cleared_ = false;
    // The line as stored now; the joined rows stay as the list read them.
    quarn::APCollectionDtl& line = APCD();
    records::ClearRecord(line);
    line.SiteID = keys.siteID;
    line.Sys = keys.sys;
    line.InvoiceNo = keys.invoiceNo;
    line.SchNo = keys.schNo;
    (void)ReadByKey(classlib::FileManager::ForFile("APCOLLECTIONDTL"), "APCD:PK");
    loaded_ = keys;
    invoiceNo_ = keys.invoiceNo;
    schNo_ = keys.schNo;
    open_ = quarn::vIn3().Discrepancy;
    std::string lineCurrency = quarn::RPT().CurrencyID.Clipped();
    if (carried_) {
      type_ = carried_->type;
      transactionType_ = carried_->transactionType;
      std::optional<LineAccount> account =
          SupplierAPAccount(quarn::RPT().SuppID.View(), APC().EntityID.View());
      contraList_ = CarriesContraList(*carried_, account, lineCurrency) ? carried_->contraList : "";
      amount_ = open_;
      carried_.reset();
    } else {
      type_ = line.Type_;
      transactionType_ = line.TRType.View();
      contraList_ = line.ListID.View();
      amount_ = line.Amount;
    }
    PaymentRunType() = type_;
    ShowType(type_);
    ShowTransactionType();
    remarks_ = line.Remarks.View();
    currency_ = lineCurrency;
    runtime::Window& w = Window();
    w["?_TYPE"].SetDisabled(false);
    w["?PAYMENT:GROUP"].SetDisabled(false);
    ShowPaidWith();
    bool open = !open_.IsZero();
    w["?PAID:GROUP"].SetDisabled(!open);
    w["?SAVECHANGES"].SetDisabled(!open);
    w.Display();
    w.Select(Control("?_REMARKS"));
  }

  void ClearTransactionType() {
    transactionType_ = "";
    cashType_ = "";
    bankType_ = "";
    checkType_ = "";
  }

  // Each drop list shows the description of the line's type code when the code is one of
  // its own, nothing otherwise.
  void ShowTransactionType() {
    for (size_t i = 0; i < kDropLists.size(); ++i) DropList(i).Reset(true);
  }

  // The prompt and drop list of the type's transaction types; a Return line has neither
  // and no contra list.
  void ShowType(core::SHORT type) {
    runtime::Window& w = Window();
    w["?_TRTYPEDESC:PROMPT"].SetText(std::string(TransactionTypePrompt(type)));
    std::optional<std::string_view> shown = TransactionTypeDropList(type);
    for (const DropListProfile& drop : kDropLists)
      w[drop.control].SetHidden(!shown || *shown != drop.control);
    bool contra = type != kPayByReturn;
    for (const char* control : {"?_LISTID:PROMPT", "?_LISTID", "?_LISTID:CL"})
      w[control].SetHidden(!contra);
  }

  void ChangeType() {
    core::SHORT from = PaymentRunType();
    if (type_ == from) return;
    ShowType(type_);
    ClearTransactionType();
    if (!contraList_.IsBlank() && !ContraListStaysOnTypeChange(from, type_)) contraList_ = "";
    PaymentRunType() = type_;
    Window().Display();
  }

  // A typed list must be one the contra-list lookup offers for the line, else the lookup
  // opens; a cancelled lookup puts the focus back.
  bool TakeContraList() {
    contraList_ = core::Upper(contraList_.Clipped());
    Window().Display();
    if (contraList_.IsBlank()) return true;
    std::optional<bool> offered = ContraListOffered(contraList_.View(), ContraListOfSheetLine());
    if (offered && *offered) return true;
    if (offered && PickContraList()) return true;
    Window().Select(Control("?_LISTID"));
    return false;
  }

  // Select_CAL_AP from the entered list; true when a list was chosen, which the entry
  // then shows.
  bool PickContraList() {
    quarn::CAContraAccList& list = quarn::CAC5();
    records::ClearRecord(list);
    list.ListID = contraList_.View();
    runtime::GlobalRequest() = runtime::kSelectRecord;
    SELECT_CAL_AP();
    bool chosen = runtime::GlobalResponse() == runtime::kRequestCompleted;
    if (chosen) contraList_ = list.ListID.View();
    Window().Display();
    return chosen;
  }

  void LookUpContraList() {
    Update();
    PickContraList();
    TakeContraList();
  }

  void TakeAmount() {
    if (!PaysMoreThanOpen(amount_, open_)) return;
    runtime::Message("Paid amount cannot greater than outstanding amount", "Warning",
                     runtime::icon::kExclamation);
    amount_ = open_;
    Window().Display();
    Window().Select(Control("?_AMOUNT"));
  }

  void ShowPaidWith() {
    runtime::Window& w = Window();
    paidWith_.AssignCut(quarn::QueryText(
        "select list (if d.TRNo is null then e.TRNo else d.TRNo endif,', ') as a from "
        "DBA.RPPmtAllocation as a join DBA.RPPmtSch as b on (a.SchSiteID=b.SiteID and "
        "a.SchSys=b.Sys and a.SchNo_=b.No_) join DBA.RPTransHdr as c on (c.SiteID=b.SiteID and "
        "c.Sys=b.Sys) left outer join DBA.CATRHdr as d on (d.SiteID=a.SiteID and "
        "d.CATRSys=a.CATRSys and d.Void_=0) left outer join DBA.RPTransHdr as e on "
        "(e.TRNo=a.TRNo and e.Void_=0) where c.TRNo='" +
            core::SqlEscape(loaded_->invoiceNo) + "' and a.SchNo_=" +
            std::to_string(loaded_->schNo),
        quarn::SqlFailure::Untitled("File Error = ")));
    bool shown = !paidWith_.IsBlank();
    w["?LOC:PAIDWITH:Prompt"].SetHidden(!shown);
    w["?LOC:PAIDWITH"].SetHidden(!shown);
  }

  // The drop list of the line's type shows the chosen transaction type's description.
  std::string ChosenTransactionType() const {
    switch (type_) {
      case kPayByBank:
        return bankType_.Clipped();
      case kPayByCheck:
        return checkType_.Clipped();
      default:
        return cashType_.Clipped();
    }
  }

  void SaveAndGoOn() {
    if (!loaded_) return;
    runtime::Window& w = Window();
    std::optional<std::string_view> refused =
        SaveRefusedAt({.type = type_,
                       .transactionType = ChosenTransactionType(),
                       .contraList = contraList_.Clipped(),
                       .amount = amount_});
    if (refused) {
      w.Select(Control(*refused));
      return;
    }
    classlib::FileManager& lines = classlib::FileManager::ForFile("APCOLLECTIONDTL");
    quarn::APCollectionDtl& line = APCD();
    records::ClearRecord(line);
    line.SiteID = loaded_->siteID;
    line.Sys = loaded_->sys;
    line.InvoiceNo = loaded_->invoiceNo;
    line.SchNo = loaded_->schNo;
    if (ReadByKey(lines, "APCD:PK") != classlib::kNoError) return;
    line.Remarks = remarks_.View();
    line.Type_ = static_cast<core::BYTE>(type_);
    line.TRType = transactionType_.View();
    line.ListID = contraList_.View();
    line.Amount = amount_;
    if (lines.Update() != classlib::kNoError) return;
    std::optional<LineAccount> account =
        SupplierAPAccount(quarn::RPT().SuppID.View(), APC().EntityID.View());
    CarriedLine carried{.type = type_,
                        .transactionType = transactionType_.Clipped(),
                        .contraList = contraList_.Clipped(),
                        .apAccount = account ? account->coaid : 0,
                        .currency = currency_.Clipped()};
    LineKeys saved = *loaded_;
    Browse().ResetQueue();
    Browse().TakeToolbar(runtime::toolbar::kDown);
    std::optional<LineKeys> reached = HighlightedKeys();
    if (reached && !(*reached == saved)) {
      carried_ = carried;
      LoadLine(*reached);
    }
  }

  std::string runSite_;
  core::LONG runSys_ = 0;
  core::LONG totalSelected_ = 0, totalUnselected_ = 0;
  core::SHORT shown_ = kShowAll;

  core::CSTRING<16> invoiceNo_;
  core::LONG schNo_ = 0;
  core::SHORT type_ = 0;
  core::CSTRING<6> transactionType_;
  core::CSTRING<41> cashType_, bankType_, checkType_;
  core::CSTRING<11> contraList_;
  core::PDECIMAL<19, 4> amount_;
  core::CSTRING<4> currency_;
  core::CSTRING<51> remarks_;
  core::CSTRING<256> paidWith_;
  core::Decimal open_;
  std::optional<LineKeys> loaded_;
  std::optional<CarriedLine> carried_;
  bool cleared_ = false;
};

}  // namespace

void UpdatePaymentSheetQuickForm() {
  classlib::RunWindow<PaymentSheet>(kProfile);
}

}  // namespace torva
