// TAPPmtAllocation: the allocation of the payment, purchase return or debit adjustment in
// the RPTransHdr buffer to the open instalments of its supplier's invoices. The list shows
// its allocations; the entry strip on the left adds one (an instalment chosen through the
// lookup, with the lesser of the document's remainder and the instalment's outstanding
// proposed) or changes the one loaded from the list, through RP_QuickAllocation. After
// every save and every return from the update form the totals are read again: the
// remainder in GLO:DiscrepancyAllocation, and, for a document paying tax apart or in copy
// mode, its amounts rewritten in the buffer from its allocations, for the caller to store.

#include <algorithm>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payment/AllocationDocument.h"
#include "torva/payment/AllocationList.h"
#include "torva/payment/PaymentAllocationWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using core::Decimal;

constexpr const char* kList = "?List";
constexpr const char* kSchedule = "?PMA:SchNo_";
constexpr const char* kLookup = "?LookupInstalment";
constexpr const char* kAmount = "?LOC:TAMOUNT3";
constexpr const char* kSave = "?Save";
constexpr const char* kClear = "?Clear";
constexpr const char* kDelete = "?Delete";
// The list's Amount Paid column, from 1.
constexpr size_t kAmountColumn = 6;

const ListProfile kProfile{
    .procedure = "TAPPmtAllocation",
    .resource = "torva$torva047",
    .rights = {.key = "TAPPmtAllocation",
               .rights = {{1, "Insert", {"?SaveGroup"}}, {2, "Delete", {"?DeleteGroup"}}}},
    .files = {"DUMMYTOTALS", "RPTRANSHDR", "VINVOICETOPAY", "PXPERIOD"},
    .browses = {AllocationListBrowse(
        {.insert = "?Insert", .change = "?Change", .remove = kDelete, .close = "?Close"},
        &FAPPMTALLOCATION)},
};

// The instalment last chosen in the lookup, with its invoice's period.
struct PickedInstalment {
  core::CSTRING<11> siteID;
  core::LONG sys = 0;
  core::LONG no = 0;
  core::LONG periodID = 0;
};

// A delete is refused on an approved document before the form is called; every return
// from the form has the window read its totals again.
class AllocationBrowse : public quarn::QRBSQL1 {
 public:
  explicit AllocationBrowse(std::function<void()> afterForm) : afterForm_(std::move(afterForm)) {}

  int Delete() override {
    if (RefusesApprovedDocument("Cannot delete payment from approved transaction.")) {
      runtime::GlobalResponse() = runtime::kRequestCancelled;
      return runtime::kRequestCancelled;
    }
    return QRBSQL1::Delete();
  }

  int CallUpdate(int request) override {
    int response = QRBSQL1::CallUpdate(request);
    afterForm_();
    return response;
  }

 private:
  std::function<void()> afterForm_;
};

class AllocationWindow : public ListWindow {
 public:
  AllocationWindow(const ListProfile& profile, runtime::Window& window)
      : ListWindow(profile, window) {
    window.Bind("LOC:TOTAL_ALOKASI", total_);
    window.Bind("LOC:DISC", unallocated_);
    window.Bind("LOC:TAMOUNT3", amount_);
    window.Bind("LOC:PMATRDATE", paymentDate_);
    window.Bind("LOC:DATEALLOCATED", dateAllocated_);
    window.Bind("LOC:TRNO", invoiceNo_);
    window.Bind("LOC:TRDATE", invoiceDate_);
    window.Bind("LOC:CCY", currency_);
    window.Bind("LOC:SCHAMT", instalmentAmount_);
    window.Bind("LOC:INVAMT", invoiceAmount_);
  }

  void Reset(bool force = false) override {
    ListWindow::Reset(force);
    FollowTotal();
  }
  void Update() override {
    ListWindow::Update();
    FollowTotal();
  }

  // A double-click on a row the browse alerts for its change action loads the row, as an
  // accepted list does: the change action's button is hidden here.
  int TakeFieldEvent() override {
    int result = ListWindow::TakeFieldEvent();
    runtime::Window& w = Window();
    if (w.Field() == Control(kList) && w.Event() == runtime::event::kAlertKey &&
        w.Keycode() == runtime::key::kMouseLeft2) {
      LoadListedAllocation();
    }
    return result;
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (field != 0 && field == Control(kSchedule) && !w.AcceptAll()) {
      if (!TakeScheduleNumber()) return kNotify;
      int result = ListWindow::TakeAccepted();
      if (result == kBenign) FollowScheduleNumber();
      return result;
    }
    int result = ListWindow::TakeAccepted();
    if (field == 0) return result;
    if (field == Control(kList)) {
      LoadListedAllocation();
    } else if (result != kBenign) {
      return result;
    } else if (field == Control(kLookup)) {
      ChooseInstalment();
    } else if (field == Control(kAmount)) {
      CapAmount();
    } else if (field == Control(kSave)) {
      Save();
    } else if (field == Control(kClear)) {
      ResetStrip();
    }
    return result;
  }

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t) override {
    return std::make_unique<AllocationBrowse>([this] { AfterForm(); });
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    std::string number = core::SqlEscape(quarn::RPT().TrNo.View());
    setUp.whereClause = "PMA.\"TRNO\" = '" + number + "' AND PMA.\"TRNO\" <> ' '";
    return setUp;
  }

  int OpenedList() override {
    runtime::Window& w = Window();
    const quarn::RPTransHdr& document = quarn::RPT();
    std::string_view picture = AllocationAmountPicture();
    w[kList].SetColumnPicture(kAmountColumn, picture);
    for (const char* amount : {"?RPT:NetAmt", "?LOC:TOTAL_ALOKASI", "?LOC:DISC", "?LOC:SCHAMT",
                               "?LOC:INVAMT", kAmount}) {
      w[amount].SetPicture(picture);
    }
    quarn::RPPmtAllocation& allocation = quarn::PMA();
    allocation.SiteID = "";
    allocation.CATRSys = 0;
    allocation.CA_DetSys = 0;
    allocation.No_ = 0;
    paymentDate_ = document.TrDate;
    dateAllocated_ = core::Date::Today();
    total_ = Decimal();
    if (!document.TrNo.IsBlank()) {
      total_ = quarn::QueryNumber(TotalAllocatedSql(document.TrNo.View()),
                                  quarn::SqlFailure::Untitled());
    }
    // A document without a number has nothing allocated and nothing to allocate yet.
    quarn::GLO_DiscrepancyAllocation() =
        document.TrNo.IsBlank() ? Decimal() : document.NetAmt.Value() - total_.Value();
    ShowUnallocated();
    copyMode_ = AllocationCopyMode();
    locked_ = AllocationDocumentLocked();
    w["?LOC:DISC:Prompt"].SetHidden(copyMode_);
    w["?LOC:DISC"].SetHidden(copyMode_);
    if (locked_) {
      w[kClear].Disable();
      w[kSave].Disable();
      w[kDelete].Disable();
      w[kAmount].SetReadOnly(true);
    }
    if (NothingLeft()) {
      w[kLookup].Disable();
      w[kClear].Disable();
    }
    w.Post(runtime::event::kNewSelection, w.Equate(kList));
    return ListWindow::OpenedList();
  }

 private:
  // GLO:DiscrepancyAllocation: the document's amount less what it has allocated.
  void FollowTotal() {
    if (!HasWindow() || !Window().IsOpen() || Window().AcceptAll()) return;
    quarn::GLO_DiscrepancyAllocation() = quarn::RPT().NetAmt.Value() - total_.Value();
    ShowUnallocated();
  }

  void ShowUnallocated() {
    unallocated_ = quarn::GLO_DiscrepancyAllocation().Value();
    if (Window().IsOpen()) Window().Display(Window().Equate("?LOC:DISC"));
  }

  bool NothingLeft() const {
    return !copyMode_ && !(Decimal() < quarn::GLO_DiscrepancyAllocation().Value());
  }

  void ClearInvoiceDisplays() {
    invoiceAmount_ = Decimal();
    instalmentAmount_ = Decimal();
    invoiceNo_ = "";
    invoiceDate_ = core::Date();
  }

  void ShowInstalment(const quarn::vInvoiceToPay& instalment) {
    invoiceAmount_ = instalment.NetAmt.Value();
    instalmentAmount_ = instalment.Amount.Value();
    currency_ = instalment.CurrencyID;
    invoiceNo_.AssignCut(instalment.TRNo.View());
    invoiceDate_ = instalment.TRDate;
  }

  static bool ReadInstalment(std::string_view siteID, core::LONG sys, core::LONG no) {
    quarn::vInvoiceToPay& instalment = quarn::vIn3();
    instalment.SiteID = siteID;
    instalment.Sys = sys;
    instalment.No_ = no;
    return ReadByKey(classlib::FileManager::ForFile("VINVOICETOPAY"), "vIn3:PK") ==
           classlib::kNoError;
  }

  // The instalment lookup, from the "..." button.
  void ChooseInstalment() {
    ListWindow::Update();
    quarn::vIn3().No_ = quarn::PMA().SchNo_;
    if (RunLookup() != runtime::kRequestCompleted) return;
    const quarn::vInvoiceToPay& chosen = quarn::vIn3();
    quarn::PMA().SchNo_ = chosen.No_;
    picked_ = {chosen.SiteID, chosen.Sys, chosen.No_, chosen.PeriodID};
    Reset(true);
    if (!Window().AcceptAll()) Window().Post(runtime::event::kAccepted, Control(kSchedule));
  }

  static int RunLookup() {
    runtime::GlobalRequest() = runtime::kSelectRecord;
    IC_OR_NO_AP();
    return runtime::GlobalResponse();
  }

  void ForgetPicked(bool period) {
    picked_.siteID = "";
    picked_.sys = 0;
    picked_.no = 0;
    if (period) picked_.periodID = 0;
  }

  // The schedule number accepted, before the window's handling: the picked instalment is
  // checked against the periods and proposed; false ends the event's handling.
  bool TakeScheduleNumber() {
    quarn::RPPmtAllocation& allocation = quarn::PMA();
    if (picked_.no == 0 || picked_.periodID == 0) {
      ForgetPicked(false);
      ClearInvoiceDisplays();
      allocation.SchNo_ = 0;
      return true;
    }
    if (!InstalmentPeriodsAllowed(quarn::RPT().PeriodID, picked_.periodID)) {
      ForgetPicked(false);
      ClearInvoiceDisplays();
      allocation.SchNo_ = 0;
      Window().Display();
      return false;
    }
    allocation.SchSiteID = picked_.siteID;
    allocation.SchSys = picked_.sys;
    allocation.SchNo_ = picked_.no;
    ReadInstalment(picked_.siteID.View(), picked_.sys, picked_.no);
    const quarn::vInvoiceToPay& instalment = quarn::vIn3();
    if (copyMode_) quarn::GLO_DiscrepancyAllocation() = instalment.Discrepancy.Value();
    amount_ = std::min(quarn::GLO_DiscrepancyAllocation().Value(), instalment.Discrepancy.Value());
    maximum_ = amount_.Value();
    ShowInstalment(instalment);
    return true;
  }

  // After the window's handling: a typed number stands only for the instalment the lookup
  // gives.
  void FollowScheduleNumber() {
    quarn::RPPmtAllocation& allocation = quarn::PMA();
    if (allocation.SchNo_ == 0) {
      Reset(true);
      return;
    }
    quarn::vInvoiceToPay& instalment = quarn::vIn3();
    instalment.No_ = allocation.SchNo_;
    if (ReadByKey(classlib::FileManager::ForFile("VINVOICETOPAY"), "vIn3:PK") !=
        classlib::kNoError) {
      if (RunLookup() != runtime::kRequestCompleted) {
        ForgetPicked(true);
        Window().Select(Control(kSchedule));
        return;
      }
      allocation.SchNo_ = instalment.No_;
    }
    picked_ = {instalment.SiteID, instalment.Sys, instalment.No_, instalment.PeriodID};
    Reset(true);
  }

  void CapAmount() {
    if (!(maximum_ < amount_.Value())) return;
    amount_ = maximum_;
    Window().Display(Control(kAmount));
    Window().Select(Control(kAmount));
  }

  void Save() {
    ListWindow::Update();
    if (!(Decimal() < amount_.Value())) {
      Window().Select(Control(kAmount));
      return;
    }
    int mode = Window()[kSave].Text() == "Change" ? 1 : 0;
    if (RefusesApprovedDocument("Cannot insert/update payment to approved transaction")) return;
    quarn::RPPmtAllocation& allocation = quarn::PMA();
    const quarn::RPTransHdr& document = quarn::RPT();
    allocation.DateAllocated = core::Date::Today();
    // The allocation changed is the one loaded from the list, wherever the list's
    // selection has moved since.
    quarn::SendStatement(quarn::SqlCall("NoResultCall DBA.RP_QuickAllocation")
                             .Number(loadedNo_)
                             .Number(mode)
                             .Text(document.TrNo.View())
                             .Text(allocation.SchSiteID.View())
                             .Number(allocation.SchSys)
                             .Number(allocation.SchNo_)
                             .Date(document.TrDate)
                             .Date(allocation.DateAllocated)
                             .Number(amount_.Value())
                             .Str(),
                         quarn::SqlFailure::Untitled());
    RunTotals();
    ResetStrip();
  }

  // The totals read again after a save or the form: the remainder, the lookup opened
  // while something is left, and the document's amounts rewritten from its allocations.
  void RunTotals() {
    quarn::RPTransHdr& document = quarn::RPT();
    std::string number(document.TrNo.View());
    total_ = quarn::QueryNumber(TotalAllocatedSql(number), quarn::SqlFailure::Stop());
    quarn::GLO_DiscrepancyAllocation() = document.NetAmt.Value() - total_.Value();
    if (Decimal() < quarn::GLO_DiscrepancyAllocation().Value()) {
      Window().Post(runtime::event::kAccepted, Control(kLookup));
    }
    Reset(true);
    Browse().Reset(1);
    ShowUnallocated();
    Decimal taxShare = quarn::QueryNumber(TaxShareSql(number), quarn::SqlFailure::Stop());
    if (document.TAXPMT != 0) {
      document.Tax = taxShare;
      document.Taxable = total_.Value() - taxShare;
      document.NetAmt = total_.Value();
    } else if (copyMode_) {
      document.Taxable = total_.Value();
      document.NetAmt = total_.Value();
    }
    Window().Display();
  }

  void ResetStrip() {
    runtime::Window& w = Window();
    if (NothingLeft()) {
      w[kLookup].Disable();
      w[kClear].Disable();
      w[kSave].Disable();
      w.Select(w.Equate(kList));
      w.Post(runtime::event::kNewSelection, w.Equate(kList));
      return;
    }
    const quarn::RPTransHdr& document = quarn::RPT();
    quarn::RPPmtAllocation& allocation = quarn::PMA();
    paymentDate_ = document.TrDate;
    dateAllocated_ = core::Date::Today();
    allocation.SchSiteID = "";
    allocation.SchSys = 0;
    allocation.SchNo_ = 0;
    currency_ = "";
    ClearInvoiceDisplays();
    amount_ = Decimal();
    maximum_ = Decimal();
    w[kSave].SetText("Save");
    w[kLookup].Enable();
    // A locked document takes no new allocation: its Clear stays off as it opened.
    w[kClear].SetDisabled(locked_);
    w[kDelete].Disable();
    w.Display();
  }

  // The allocation of the list's row loaded into the strip to be changed.
  void LoadListedAllocation() {
    quarn::RPPmtAllocation& allocation = quarn::PMA();
    if (Browse().Selected() == 0 || !Browse().FetchQueue(Browse().Selected())) return;
    if (ReadByKey(classlib::FileManager::ForFile("RPPMTALLOCATION"), "PMA:RPPmtAllocation") !=
        classlib::kNoError) {
      return;
    }
    ReadInstalment(allocation.SchSiteID.View(), allocation.SchSys, allocation.SchNo_);
    const quarn::vInvoiceToPay& instalment = quarn::vIn3();
    paymentDate_ = allocation.TrDate;
    dateAllocated_ = allocation.DateAllocated;
    ShowInstalment(instalment);
    amount_ = allocation.Amount.Value();
    if (copyMode_) {
      quarn::GLO_DiscrepancyAllocation() = instalment.Discrepancy.Value() + allocation.Amount.Value();
      maximum_ = quarn::GLO_DiscrepancyAllocation().Value();
    } else {
      maximum_ = std::min(instalment.Discrepancy.Value(),
                          quarn::GLO_DiscrepancyAllocation().Value()) +
                 allocation.Amount.Value();
    }
    loadedNo_ = allocation.No_;
    runtime::Window& w = Window();
    w[kSave].SetText("Change");
    w[kSave].SetDisabled(locked_);
    w[kLookup].Disable();
    w[kAmount].SetReadOnly(locked_);
    w[kDelete].SetDisabled(locked_);
    w.Display();
  }

  void AfterForm() {
    RunTotals();
    ResetStrip();
    Window().Post(runtime::event::kNewSelection, Control(kList));
  }

  core::PDECIMAL<19, 4> total_, unallocated_, amount_;
  core::PDECIMAL<19, 2> instalmentAmount_, invoiceAmount_;
  core::DATE paymentDate_, dateAllocated_, invoiceDate_;
  core::CSTRING<16> invoiceNo_;
  core::CSTRING<4> currency_;
  Decimal maximum_;
  PickedInstalment picked_;
  core::LONG loadedNo_ = 0;
  bool copyMode_ = false;
  bool locked_ = false;
};

const ExportRegistration kExport("TAPPMTALLOCATION", "()", &ExportedWindow<&TAPPMTALLOCATION>);

}  // namespace

void TAPPMTALLOCATION() { classlib::RunWindow<AllocationWindow>(kProfile); }

}  // namespace torva
