// TPAYMENTRUN: the payment runs of the working site and the login's entities dated in the
// current period, void ones too. Insert, double-click and Delete open the run's header
// form; "Payment Run" has the database fill the sheet of a new run; the sheet is viewed
// and edited in its own window; a run with lines is confirmed, and unconfirmed while
// nothing was paid from it; a run not confirmed is voided; two reports print the sheet
// and what was paid. Each state write names the state it leaves, so that a list read
// before another session's change writes nothing.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/WindowCounts.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/APPaymentRun.h"
#include "platform/quarn/records/PX.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payrun/PaymentRunListState.h"
#include "torva/payrun/PaymentRunWindows.h"
#include "torva/payrun/RunCounter.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using quarn::APC;
using quarn::ColumnUse;

constexpr size_t kPrint = 1, kPaymentRun = 2, kPaymentSheet = 3, kInsert = 4, kDelete = 5,
                 kVoid = 6, kConfirm = 7, kUnconfirm = 8, kPrintSheet = 10, kPrintResult = 11;
// The queue's fields of the two flags; each is followed by its icon.
constexpr size_t kVoidField = 1, kConfirmField = 3;
constexpr int kVoidIcon = 1, kConfirmIcon = 2;

void PaymentRunUpdate();

const ListProfile kProfile{
    .procedure = "TPaymentRun",
    .resource = "torva$torva207",
    // The buttons follow the rights in the list's own enable rules.
    .rights = {.key = "TPaymentRun",
               .rights = {{kPrint, "Print"},
                          {kPaymentRun, "Payment Run"},
                          {kPaymentSheet, "Payment Sheet"},
                          {kInsert, "Insert"},
                          {kDelete, "Delete"},
                          {kVoid, "Void"},
                          {kConfirm, "Confirm"},
                          {kUnconfirm, "Unconfirm"},
                          {kPrintSheet, "Print Sheet"},
                          {kPrintResult, "Print Result"}}},
    .files = {"DUMMYTOTALS", "PXPERIOD", "APCOLLECTIONDTL"},
    .browses = {{.file = "APCOLLECTION",
                 .alias = "APC",
                 .list = "?LIST",
                 .columns = {{.field = "APC:void_", .icon = true},
                             {.field = "APC:Confirm", .icon = true},
                             {.field = "APC:OrderNo"},
                             {.field = "APC:EntityID"},
                             {.field = "APC:SiteID"},
                             {.field = "APC:CollectionDate"},
                             {.field = "APC:DaysAhead"},
                             {.field = "APC:TrManualRef"},
                             {.field = "APC:Note"},
                             {.field = "APC:Sys", .use = ColumnUse::Hidden}},
                 .locator = quarn::BrowseLocator{},
                 .buttons = {.insert = "?INSERT",
                             .change = "?CHANGE",
                             .remove = "?DELETE",
                             .close = "?EXIT"},
                 .form = &PaymentRunUpdate}},
    .sortChoices = {{"Order No", "APC:OrderNo"},
                    {"Entity ID", "APC:EntityID"},
                    {"Site ID", "APC:SiteID"},
                    {"Payment Date", "APC:CollectionDate"},
                    {"Days Ahead", "APC:DaysAhead"},
                    {"Manual Ref", "APC:TrManualRef"},
                    {"Note", "APC:Note"}},
    .sortList = "?SORTLIST",
    .sortButton = "?SORTBUTTON",
    .printButtons = {{"?PRINT", "1010071", "AP Payment Run"},
                     {"?PRINT3", "1010072", "AP Payment Run Result"}},
};

// The header form, with the request the list's action set.
void PaymentRunUpdate() {
  FPAYMENTRUN();
}

// The void and confirmed flags show as their icons.
class RunRows : public quarn::QRBSQL1 {
 public:
  void UpdateQueue(size_t position) override {
    QRBSQL1::UpdateQueue(position);
    for (auto [field, icon] : {std::pair{kVoidField, kVoidIcon}, {kConfirmField, kConfirmIcon}}) {
      bool set = !Queue()->Field(position, field).AsNumber().IsZero();
      Queue()->SetField(position, field + 1, core::Value(set ? icon : 0));
    }
  }
};

// The run's keys as the statements name it.
std::string RunWhere() {
  return "SiteID = '" + core::SqlEscape(core::Clip(APC().SiteID.View())) +
         "' and Sys = " + std::to_string(APC().Sys);
}

// A payment or a return allocation made from the run still stands.
std::string PaidFromRun() {
  return "select 1 from DBA.APCollectionDtlHistory where SiteID='" +
         core::SqlEscape(core::Clip(APC().SiteID.View())) + "' and Sys = " +
         std::to_string(APC().Sys) +
         " and Status = 0 and ((isnull(CATRNo,'') <> '' and isnull(CADetSys,0) <> 0) or "
         "(isnull(ReturnNo,'') <> '' and isnull(ReturnPmtNo_,0) <> 0))";
}

class PaymentRunList : public ListWindow {
 public:
  PaymentRunList(const ListProfile& profile, runtime::Window& window)
      : ListWindow(profile, window) {
    // The reports name the highlighted run by it.
    BindName("APC:Sys", &APC().Sys);
  }

  int Kill() override {
    quarn::SETCOUNTWINDOW(0);
    return ListWindow::Kill();
  }

  int TakeEvent() override {
    if (TakeListKey()) return kBenign;
    int result = ListWindow::TakeEvent();
    if (HasWindow() && Window().IsOpen()) ShowButtons();
    return result;
  }

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t) override {
    return std::make_unique<RunRows>();
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = PeriodFilter();
    return setUp;
  }

  int OpenedList() override {
    quarn::SETCOUNTWINDOW(1);
    runtime::Window& w = Window();
    w["?LIST"].SetIconName(kVoidIcon, "~wizcncl.ico");
    w["?LIST"].SetIconName(kConfirmIcon, "~yes3.ico");
    return ListWindow::OpenedList();
  }

  int TakeAcceptedFirst() override {
    int field = Window().Field();
    if (field == Control("?COLRUN")) {
      BuildSheet();
    } else if (field == Control("?COLSHEET")) {
      OpenSheet();
    } else if (field == Control("?CONFIRM")) {
      Confirm();
    } else if (field == Control("?UNCONFIRM")) {
      Unconfirm();
    } else if (field == Control("?VOID")) {
      VoidRun();
    } else {
      return ListWindow::TakeAcceptedFirst();
    }
    return classlib::level::kNotify;
  }

 private:
  // The list's Insert, double-click and Delete press their hidden buttons while the
  // enable rules leave them usable (the browse presses only buttons that show).
  bool TakeListKey() {
    runtime::Window& w = Window();
    if (w.Event() != runtime::event::kAlertKey || w.Field() != Control("?LIST")) return false;
    const char* button = nullptr;
    switch (w.Keycode()) {
      case runtime::key::kInsert:
        button = "?INSERT";
        break;
      case runtime::key::kMouseLeft2:
        button = "?CHANGE";
        break;
      case runtime::key::kDelete:
        button = "?DELETE";
        break;
      default:
        return false;
    }
    if (w[button].IsEnabled()) w.Post(runtime::event::kAccepted, Control(button));
    return true;
  }

  // The runs of the working site and the login's entities, dated in the current period
  // as it was when the window opened; none without the period's row.
  static std::string PeriodFilter() {
    quarn::PXPeriod& period = quarn::PXP();
    records::ClearRecord(period);
    period.PeriodID = quarn::GLO_CurrentPeriod();
    if (ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") != classlib::kNoError)
      return quarn::kNoRows;
    return "APC.\"CollectionDate\" >= " + core::SqlDate(period.StartDate) +
           " AND APC.\"CollectionDate\" <= " + core::SqlDate(period.EndDate) +
           " AND APC.\"EntityID\" >= " + core::SqlString(quarn::GLO_Entity1().View()) +
           " AND APC.\"EntityID\" <= " + core::SqlString(quarn::GLO_Entity2().View()) +
           " AND APC.\"SiteID\" = " + core::SqlString(quarn::GLO_CurrentSiteID().View());
  }

  PaymentRunRights Held() {
    auto holds = [this](size_t position) { return !HasRights() || Rights().Holds(position); };
    return {.print = holds(kPrint),
            .paymentRun = holds(kPaymentRun),
            .paymentSheet = holds(kPaymentSheet),
            .insert = holds(kInsert),
            .remove = holds(kDelete),
            .voiding = holds(kVoid),
            .confirm = holds(kConfirm),
            .unconfirm = holds(kUnconfirm),
            .printSheet = holds(kPrintSheet),
            .printResult = holds(kPrintResult)};
  }

  // The highlighted run read again, with the keys of its lines left in the
  // APCollectionDtl buffer, where the sheet finds them.
  PaymentRunRow ReadRun() {
    PaymentRunRow row;
    if (Browse().Records() == 0) return row;
    if (ReadByKey(classlib::FileManager::ForFile("APCOLLECTION"), "APC:PK") != classlib::kNoError)
      return row;
    row.none = false;
    row.voided = APC().void_ != 0;
    row.confirmed = APC().Confirm != 0;
    row.hasLines = HasLines();
    return row;
  }

  static bool HasLines() {
    quarn::APCollectionDtl& line = quarn::APCD();
    records::ClearRecord(line);
    line.SiteID = APC().SiteID.View();
    line.Sys = APC().Sys;
    classlib::FileManager& lines = classlib::FileManager::ForFile("APCOLLECTIONDTL");
    lines.SetFromBuffer("APCD:FK_APCOLLECTION");
    bool found = lines.TryNext() == classlib::kNoError &&
                 core::Clip(line.SiteID.View()) == core::Clip(APC().SiteID.View()) &&
                 line.Sys == APC().Sys;
    // The buffer keeps the run's keys whatever was read.
    records::ClearRecord(line);
    line.SiteID = APC().SiteID.View();
    line.Sys = APC().Sys;
    return found;
  }

  void ShowButtons() {
    ListPeriod period = ReadListPeriod();
    PaymentRunRow row;
    if (Browse().Records() != 0 && period.found && period.apStatus == 0) row = ReadRun();
    else row.none = Browse().Records() == 0;
    PaymentRunButtons b = PaymentRunListState(row, period, Held());
    Show("?COLRUN", b.paymentRun);
    Show("?COLSHEET", b.paymentSheet);
    Show("?CONFIRM", b.confirm);
    Show("?UNCONFIRM", b.unconfirm);
    Show("?PRINT", b.printSheet);
    Show("?PRINT3", b.printResult);
    Show("?VOID", b.voiding);
    Show("?INSERT", b.insert);
    Show("?CHANGE", b.change);
    Show("?DELETE", b.remove);
  }

  void Show(const char* control, const ButtonState& state) {
    runtime::Control& c = Window()[control];
    c.SetHidden(!state.visible);
    c.SetDisabled(!state.enabled);
  }

  // The row read again and the buttons made to follow it.
  void Refresh() {
    Browse().RefreshSelectedRow();
    Window().Post(runtime::event::kNewSelection, Control("?LIST"));
  }

  void BuildSheet() {
    if (ReadByKey(classlib::FileManager::ForFile("APCOLLECTION"), "APC:PK") != classlib::kNoError)
      return;
    quarn::SendStatement("NoResultCall DBA.APCollectionSheet('" +
                         APC().CollectionDate.ToIso() + "','" +
                         core::SqlEscape(core::Clip(APC().SiteID.View())) + "'," +
                         std::to_string(APC().Sys) + ",'" +
                         core::SqlEscape(core::Clip(APC().EntityID.View())) + "')");
    if (quarn::QueryCount("Select 1 where exists (Select 1 from DBA.APCollectionDtl where " +
                          RunWhere() + ")") != 1) {
      runtime::Message("No invoice to process! ", "Information", runtime::icon::kAsterisk);
    }
    Refresh();
  }

  void OpenSheet() {
    UpdatePaymentSheetQuickForm();
    Reset(true);
    Refresh();
  }

  // Only a run that is not void and has lines is confirmed.
  void Confirm() {
    quarn::SendStatement("Update DBA.APCollection set Confirm = 1 where " + RunWhere() +
                         " and Confirm = 0 and Void_ = 0 and exists (select 1 from "
                         "DBA.APCollectionDtl where " +
                         RunWhere() + ")");
    Refresh();
  }

  // Refused while a payment or a return allocation made from the run stands, also one
  // made after the question was answered; kept on an answer never received.
  void Unconfirm() {
    std::optional<core::LONG> paid =
        quarn::AskCount("Select if exists (" + PaidFromRun() + ") then 1 else 0 endif");
    if (!paid) return;
    if (*paid == 1) {
      runtime::Message(
          "Can not unconfirm this collection because some payments or return's allocations "
          "have been created.",
          "Information", runtime::icon::kExclamation);
      return;
    }
    quarn::SendStatement("Update DBA.APCollection set Confirm = 0 where " + RunWhere() +
                         " and Confirm = 1 and not exists (" + PaidFromRun() + ")");
    Refresh();
  }

  void VoidRun() {
    if (NewestRunCounter(APC().EntityID.View(), APC().SiteID.View(), APC().CollectionDate)
            .value_or(0) == kLastRunCounter) {
      runtime::Message(
          "This is the last Payment Run for current Entity ID, Site ID and Payment Date.|After "
          "voiding this record, new record for this condition cannot be created anymore.",
          "Warning", runtime::icon::kExclamation);
    }
    if (runtime::Message("Are you sure you want to void this record ?|Voided records can not "
                         "be restored.",
                         "Void", runtime::icon::kQuestion,
                         runtime::button::kYes | runtime::button::kNo,
                         runtime::button::kNo) != runtime::button::kYes) {
      return;
    }
    classlib::FileManager& runs = classlib::FileManager::ForFile("APCOLLECTION");
    // Read again: a run confirmed or voided meanwhile is left as it is.
    if (ReadByKey(runs, "APC:PK") == classlib::kNoError && APC().Confirm == 0 &&
        APC().void_ == 0) {
      APC().void_ = 1;
      runs.Update();
    }
    Reset(true);
    Refresh();
  }
};

const ExportRegistration kExport("TPAYMENTRUN", "()", &ExportedWindow<&TPAYMENTRUN>);

}  // namespace

void TPAYMENTRUN() {
  classlib::RunWindow<PaymentRunList>(kProfile);
}

}  // namespace torva
