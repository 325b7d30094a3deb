// FAPPAYMENT2: the update form of one opening payment, the money already paid to a supplier
// when the books start: the payment form without allocations, schedule or lines, in the
// opening-balance period. Its date must lie in the current period and searches a rate
// period only when it leaves the one shown; the type's search passes over the period the
// last date search took. The supplier brings its currency and the days of its terms; one
// blocked for payments is refused without a word. A manual number another document carries
// is refused, and so is one the database could not check. OK stores the header with the
// number drawn in the same unit of work, so a refused store draws none, and then has the
// database rebuild the approval rows for the home amount; a new payment's own row is then
// approved at once when "Immediate Approve" is ticked. The Approval tab ticks the
// approver's own row, lets a supervisor untick another's with a line in the exception
// log, and reads the header back; it never stores the header's edits.

#include <optional>
#include <string>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Decimal.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/WorkUnit.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NewNumbers.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/opening/OpeningApprovalRebuild.h"
#include "torva/opening/OpeningApprovalTab.h"
#include "torva/opening/OpeningSupplier.h"
#include "torva/opening/OpeningWindows.h"
#include "torva/payment/PaymentForm.h"
#include "torva/purchase/HeaderTypeRules.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::RPT;

constexpr size_t kImmediateRight = 2, kTrDateRight = 3;

const FormProfile kProfile{
    .procedure = "fAPPayment2",
    .resource = "torva$torva092",
    .rights = {.key = "fAPPayment2",
               .rights = {{kImmediateRight,
                           "Immediate",
                           {"?LOC:ImmediateApprove"},
                           accesslib::RightEffect::Hidden},
                          {kTrDateRight, "TrDate", {}}}},
    .table = "RPTRANSHDR",
    .files = {"DUMMYTOTALS", "RPTRTYPE", "RPTRTYPEUSERS", "PXENTITY", "PXCURRENCY", "PXPERIOD",
              "PXXRPERIOD", "PXXRATE", "APSUPPLIER", "PXTOPID", "RPTRHDRAPPROVAL",
              "PXAPPROVALSETDTL", "PXAPPROVALSET"},
    .firstField = "?RPT:TrDate",
    // Lookup 2 leads to the rate periods too and is not used.
    .lookups = {&SELECTXPERIOD_AP, &SELECTXPERIOD_AP, &SELECTSUPPLIER_AP},
    .fieldLookups = {{.control = "?RPT:SuppID",
                      .button = "?LookupSupplier",
                      .lookup = PaymentForm::kSupplierLookup,
                      .file = "APSUPPLIER",
                      .keyField = "APS4:SuppID",
                      .key = "APS4:KEY1"},
                     {.control = "?RPT:XRPeriod",
                      .lookup = PaymentForm::kRateLookup,
                      .file = "PXXRPERIOD",
                      .keyField = "PXX3:XRPeriod",
                      .key = "PXX3:KEY1"},
                     {.control = "?RPT:XRPeriodTax",
                      .button = "?LookupXRPeriodTax",
                      .lookup = PaymentForm::kRateLookup,
                      .file = "PXXRPERIOD",
                      .keyField = "PXX3:XRPeriod",
                      .key = "PXX3:KEY1"}},
    .details = {OpeningApprovalList()},
    .dropLists = PaymentDropLists(),
    .confirmCancel = true,
};

// The controls the Approval tab locks while the payment is approved, and opens again
// when it is not.
constexpr const char* kLockedWhileApproved[] = {
    "?RPT:TrDate",     "?RPT:TrManualRef", "?RPT:TrManualRef2", "?RPT:TOP_days",   "?RPT:XRPeriod",
    "?LookupXRPeriod", "?RPT:SuppID",      "?LookupSupplier",   "?RPT:CurrencyID", "?RPT:Note",
    "?RPT:Added_by",   "?RPT:Changed_by",  "?RPT:Taxable",      "?RPT:NetAmt"};

// A payment's approver ticks the own row while the period is open for A/P, never with a
// temporary ':' number; a supervisor may untick another approver's row, which the
// exception log keeps.
const OpeningApprovalTabProfile kApprovalTab{
    .unapproveText = "UnApproved",
    .supervisorUnticks = true,
    .logKind = "Payment",
    .needsOpenPeriod = true,
    .beforeTick = {InvoiceApprovalStep::Numbered},
    .beforeUntick = {InvoiceApprovalStep::Numbered},
    .locked = kLockedWhileApproved,
    .reopened = kLockedWhileApproved,
    .shutWhileOpen = {},
};

class OpeningPaymentForm : public PaymentForm {
 public:
  OpeningPaymentForm(const FormProfile& profile, runtime::Window& window)
      : PaymentForm(profile, window, 0),
        tab_(window, kApprovalTab, [this] { Rights().Apply(Window()); }) {}

  int TakeEvent() override {
    int result = PaymentForm::TakeEvent();
    runtime::Window& w = Window();
    if (!w.IsOpen() || response == runtime::kRequestCompleted || Viewing()) return result;
    // The date of a stored payment needs the TrDate right, and an approved or void
    // payment keeps its date.
    bool fixed = request != runtime::kInsertRecord &&
                 (!Rights().Holds(kTrDateRight) || RPT().Approved == 1 || RPT().Void_ == 1);
    w["?RPT:TrDate"].SetDisabled(fixed);
    return result;
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    bool pass = w.AcceptAll();
    int result = PaymentForm::TakeAccepted();
    if (result != kBenign || pass || Viewing()) return result;
    if (field == Control("?RPT:XRPeriod")) RateChecks();
    if (field == Control("?RPT:Tax")) KeepNetAmount();
    return result;
  }

  int TakeSelected() override {
    runtime::Window& w = Window();
    // A date that has not passed the period check yet is checked when the cursor comes back.
    if (w.Field() == Control("?RPT:TrDate") && !w.AcceptAll() && !RPT().TrDate.IsEmpty() &&
        prevTrDate_.IsEmpty())
      w.Post(runtime::event::kAccepted, Control("?RPT:TrDate"));
    return PaymentForm::TakeSelected();
  }

  // A new payment is stored, its approval rows built and its number drawn in one unit of
  // work, so that a refused store draws none; its own row is then approved at once. A
  // header with a final number and no approval rows counts as approved, and an approved
  // one keeps its chain: the rows are built while the number is still empty.
  int TakeCompleted() override {
    if (Viewing()) return FormWindow::TakeCompleted();
    if (request != runtime::kInsertRecord) {
      int result = FormWindow::TakeCompleted();
      if (response == runtime::kRequestCompleted && request == runtime::kChangeRecord &&
          RPT().Approved != 1)
        RebuildOpeningApprovals(RPT(), homeAmount_);
      return result;
    }
    quarn::WorkUnit unit;
    std::string typed(core::Clip(RPT().TrNo.View()));
    std::string number = typed;
    if (ReadHeaderType() && quarn::RPT1().Numbering != "1") {
      number = RPTRTYPEGETNEWTRNO(RPT().TrType.View(), quarn::GLO_CurrentPeriod());
      if (core::Trim(number).empty()) {
        Window().Select(Control("?RPT:TrDate"));
        return kNotify;
      }
    }
    RPT().TrNo = "";
    if (classlib::FileManager::ForFile("RPTRANSHDR").Update() != classlib::kNoError) {
      RPT().TrNo.AssignCut(typed);
      return kNotify;
    }
    RebuildOpeningApprovals(RPT(), homeAmount_);
    RPT().TrNo.AssignCut(number);
    Window().Display(Control("?RPT:TrNo"));
    int result = FormWindow::TakeCompleted();
    if (response != runtime::kRequestCompleted || !unit.Commit()) {
      RPT().TrNo.AssignCut(typed);
      Window().Display(Control("?RPT:TrNo"));
      return kNotify;
    }
    if (immediateApprove_ == 1 && !Window()["?LOC:ImmediateApprove"].IsHiddenInWindow())
      tab_.ApproveAtOnce();
    return result;
  }

 protected:
  int OpenedForm() override {
    runtime::Window& w = Window();
    PaymentForm::OpenedForm();
    for (const char* control : {"?RPT:Taxable", "?RPT:Tax", "?RPT:NetAmt"})
      w[control].SetPicture("@n-25.2");
    runtime::Control& immediate = w["?LOC:ImmediateApprove"];
    if (request == runtime::kInsertRecord) {
      immediateApprove_ = quarn::GLO_APImmediateApprove() != 0 ? 1 : 0;
      immediate.SetDisabled(immediateApprove_ == 0);
    } else {
      immediateApprove_ = 0;
      immediate.SetHidden(true);
    }
    if (RPT().Approved == 1 || RPT().Void_ == 1) {
      for (const char* control : {"?RPT:XRPeriod", "?LookupXRPeriod"}) w[control].SetDisabled(true);
      w["?OK"].SetDisabled(false);
    }
    if (ReadRate(RPT().CurrencyID.View())) {
      bool open = request == runtime::kChangeRecord && RPT().Approved == 0;
      w["?RPT:Taxable"].SetDisabled(!open);
      w["?OK"].SetDisabled(!open);
      if (!open) w.Select(Control("?RPT:XRPeriod"));
    }
    w.Display();
    return kBenign;
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = FormWindow::SetUpOf(index);
    setUp.globalFilter = " ";
    setUp.whereClause = OpeningApprovalTab::WhereClause();
    return setUp;
  }

  bool Allocates() const override { return false; }
  bool DateCheckedAtOnce() override { return !Rights().Holds(kTrDateRight); }

  // Asked with exists; a check the database could not answer refuses the number too,
  // after the driver's message.
  bool NumberTaken() override {
    std::string query = "select 1 where exists (select 1 from DBA.RPTransHdr where TRNo=" +
                        core::SqlString(core::Clip(RPT().TrNo.View())) +
                        " and not(SiteID=" + core::SqlString(core::Clip(RPT().SiteID.View())) +
                        " and Sys=" + std::to_string(RPT().Sys) + "))";
    if (!quarn::DummyTotalsView({quarn::dummy::kCount}).Query(query)) return true;
    if (quarn::DUM().Long1 != 1) return false;
    runtime::Message("Transaction No already exists", "Warning", runtime::icon::kHand);
    return true;
  }

  void TakeSupplierTerms(const quarn::APSupplier& supplier) override {
    RPT().TOP_ID = supplier.TOP_ID;
    RPT().TOP_days = TermsDays(supplier.TOP_ID.View());
  }

  int DateAccepted() override {
    runtime::Window& w = Window();
    if (!DateInCurrentPeriod(".")) {
      w["?RPT:Taxable"].SetDisabled(true);
      return kNotify;
    }
    w["?RPT:Taxable"].SetDisabled(false);
    ReadHeaderRatePeriod();
    const quarn::PXXRPeriod& shown = quarn::PXX3();
    bool outside = RPT().TrDate < shown.Date1 || RPT().TrDate > shown.Date2;
    if (!trTypeStr_.IsBlank() && outside && ReadHeaderType()) SearchRatePeriod(false);
    w.Display();
    return kBenign;
  }

  // The search after a date change remembers the period it took, and its refusals end in
  // a full stop; after a type change they do not.
  void SearchRatePeriod(bool fromType) override {
    runtime::Window& w = Window();
    w["?RPT:XRPeriod"].SetDisabled(false);
    w["?LookupXRPeriod"].SetDisabled(false);
    core::LONG found = FindRatePeriod(fromType);
    if (found == 0) return;
    RPT().XRPeriod = found;
    if (!fromType) origXRPeriod_ = found;
    std::string_view stop = fromType ? "" : ".";
    if (!ReadRate(quarn::GLO_CCY2().View())) {
      runtime::Message("Commercial Standard Rate for Exchange Rate Period = " +
                           std::to_string(found) + " had not been set" + std::string(stop),
                       "Warning", runtime::icon::kAsterisk);
      ClearCurrency();
      if (!fromType) w["?RPT:Taxable"].SetDisabled(true);
      return;
    }
    if (!fromType) w["?RPT:Taxable"].SetDisabled(false);
    if (!TakeCurrencyRate(stop) && !fromType) w["?RPT:Taxable"].SetDisabled(true);
  }

  // The OK checks of an insert, then the home amount the approval rows are built for,
  // which needs the currency's rate in the rate period.
  bool OkRefused() override {
    runtime::Window& w = Window();
    Update();
    if (request == runtime::kInsertRecord && InsertIncomplete()) return true;
    if (RPT().Approved != 1) {
      std::optional<core::Decimal> home = OpeningHomeAmount(RPT());
      if (!home) {
        ShowMissingCurrencyRate(RPT().XRPeriod);
        w.Select(Control("?RPT:XRPeriod"));
        return true;
      }
      homeAmount_ = *home;
    }
    Detail().Reset(1);
    w.Display();
    return false;
  }

  void OpenApprovalTab() override { tab_.Open(request == runtime::kChangeRecord); }
  void ShowTabCaption() override { tab_.ShowCaption(); }
  void FollowApprovalRow() override {
    if (Window().Event() == runtime::event::kNewSelection) tab_.FollowSelectedRow();
  }
  void PressApprove() override {
    Update();
    tab_.Press();
  }

 private:
  OpeningApprovalTab tab_;
  core::Decimal homeAmount_;
};

const ExportRegistration kExport("FAPPAYMENT2", "()", &ExportedWindow<&FAPPAYMENT2>);

}  // namespace

void FAPPAYMENT2() {
  classlib::RunWindow<OpeningPaymentForm>(kProfile);
}

}  // namespace torva
