// FPAIDPAYMENTRESULT: the window "Create Payment" of a confirmed payment run, opened from
// its sheet with the run in the APCollection buffer. The user picks a payment type the
// run still has to pay (Cash, Bank, AP Checks or Return), what that type needs (the
// cash-module type and its rate period, a check's supplier, bank account, number and
// amount, a return's supplier, currency and number, a rounding list), sees Total
// Allocated, and on OK the database creates the documents of that type in one call of
// AP_PaidCollRun; the window reports their count and closes. The window writes no table.
// A query the driver refuses never lets the creation through: the user sees the driver's
// message and the OK stops.

#include <string>
#include <vector>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Date.h"
#include "platform/core/Decimal.h"
#include "platform/core/Picture.h"
#include "platform/core/Text.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/GETCONVCURR.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/APPaymentRun.h"
#include "platform/quarn/records/CA.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/windows/CashWindows.h"
#include "platform/quarn/windows/QuarnWindows.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"
#include "torva/frame/DropLists.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payrun/PaymentCreation.h"
#include "torva/payrun/PaymentRunWindows.h"
#include "torva/purchase/RatePeriods.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::APC;

constexpr size_t kRestrictDate = 1, kRestrictAmount = 2;
constexpr size_t kReturnCurrencyDrop = 5;
constexpr const char* kDatePicture = "@d6-";

// The transaction types of the run's payable lines of one payment type.
DropListProfile TypeDropList(std::string_view control, std::string_view description,
                             std::string_view filter) {
  return {.control = control,
          .file = "VAPCOLLECTIONTRTYPE",
          .sortKey = "VAP7:PK",
          .filter = filter,
          .fields = {"CAT:Description", "VAP7:TRType"},
          .updates = {{"CAT:Description", description}, {"VAP7:TRType", "LOC:TrType"}},
          .joins = {{.file = "CATRTYPE", .key = "CAT:KEY1", .linkingFields = {"VAP7:TRType"}}}};
}

const DialogProfile kProfile{
    .procedure = "fPaidPaymentResult",
    .resource = "torva$torva210",
    .window = "P1$COLLRUNWINDOW",
    // Both rights restrict their holder; the window applies them itself.
    .rights = {.key = "fPaidPaymentResult",
               .rights = {{kRestrictDate, "Restrict Date"}, {kRestrictAmount, "Restrict Amount"}}},
    .files = {"DUMMYTOTALS", "APCOLLECTION", "APCOLLECTIONDTL", "CATRTYPE", "GLCOA", "PXXRPERIOD",
              "PXXRATE", "CACASHACCOUNTS", "CABANKS", "CACHECKS", "CA_CHECKBOOK", "PXCURRENCY",
              "VPAYMENTALLOCATED", "APSUPPLIER", "GLBATCH", "CACONTRAACCLIST"},
    .firstField = "?GLO:DATE",
    .cancelButton = "?CANCEL",
    .dropLists =
        {TypeDropList("?_TRTYPEDESCCASH", "_TRTYPEDESCCASH",
                      "VAP7:SiteID = Loc:RunSite AND VAP7:Sys = Loc:RunSys AND VAP7:Type_ = 1"),
         TypeDropList("?_TRTYPEDESCBANK", "_TRTYPEDESCBANK",
                      "VAP7:SiteID = Loc:RunSite AND VAP7:Sys = Loc:RunSys AND VAP7:Type_ = 2"),
         TypeDropList("?_TRTYPEDESCCHECK", "_TRTYPEDESCCHECK",
                      "VAP7:SiteID = Loc:RunSite AND VAP7:Sys = Loc:RunSys AND VAP7:Type_ = 3"),
         CurrencyDropList("?LOC:CCYCHECK", "LOC:CcyCheck"),
         {.control = "?BANKACCSTR",
          .file = "CACASHACCOUNTS",
          .sortKey = "CAC3:KEY1",
          .filter = "CAC3:CB_ = 2 AND GLC7:EntityID = Loc:RunEntity",
          .fields = {"CAC3:BankDescription", "CAC3:COAID"},
          .updates = {{"CAC3:BankDescription", "BANKACCSTR"}, {"CAC3:COAID", "LOC:BankAccount"}},
          .joins = {{.file = "GLCOA", .key = "GLC7:KEY1", .linkingFields = {"CAC3:COAID"}}}},
         {.control = "?LOC:CCYRETURN",
          .file = "VPAYMENTRUNCCYRETURN",
          .sortKey = "vPCR:CurrencyID_",
          .filter = "vPCR:SiteID = Loc:RunSite AND vPCR:Sys = Loc:RunSys AND vPCR:SuppID = "
                    "Loc:SupplierID2",
          .fields = {"vPCR:CurrencyID"},
          .updates = {{"vPCR:CurrencyID", "LOC:CcyReturn"}}}},
};

std::string Shown(core::Date date) {
  return core::Format(date, kDatePicture);
}

class CreatePaymentWindow : public DialogWindow {
 public:
  CreatePaymentWindow(const DialogProfile& profile, runtime::Window& window)
      : DialogWindow(profile, window) {
    run_.site = core::Clip(APC().SiteID.View());
    run_.sys = APC().Sys;
    runSite_ = APC().SiteID.View();
    runSys_ = APC().Sys;
    runEntity_ = APC().EntityID.View();
    window.Bind("LOC:TransCode", transCode_);
    window.Bind("_TRTYPEDESCCASH", cashDescription_);
    window.Bind("_TRTYPEDESCBANK", bankDescription_);
    window.Bind("_TRTYPEDESCCHECK", checkDescription_);
    window.Bind("LOC:TrType", trType_);
    window.Bind("_RATEID", ratePeriod_);
    window.Bind("LOC:SupplierID", supplier_);
    window.Bind("LOC:SuppName", supplierName_);
    window.Bind("BANKACCSTR", bankAccountName_);
    window.Bind("LOC:BankAccount", bankAccount_);
    window.Bind("LOC:BankIDFromCABanks", bankOfAccount_);
    window.Bind("BANKIDSTR", bankName_);
    window.Bind("NEWGIRO", typedCheckNo_);
    window.Bind("NEWCHECKBOOK", checkBookNo_);
    window.Bind("LOC:Date_Effective", effective_);
    window.Bind("LOC:CcyCheck", checkCurrency_);
    window.Bind("LOC:CheckAmount", checkAmount_);
    window.Bind("LOC:SupplierID2", returnSupplier_);
    window.Bind("LOC:SuppName2", returnSupplierName_);
    window.Bind("LOC:CcyReturn", returnCurrency_);
    window.Bind("LOC:ReturnNo", returnNo_);
    window.Bind("LOC:CurrencyID", currency_);
    window.Bind("LOC:TotAllocated", totalAllocated_);
    window.Bind("LOC:Amount", amount_);
    window.Bind("LOC:RoundAccListID", roundingList_);
    window.Bind("LOC:RoundDesc", roundingListName_);
    BindName("Loc:RunSite", &runSite_);
    BindName("Loc:RunSys", &runSys_);
    BindName("Loc:RunEntity", &runEntity_);
    BindName("Loc:SupplierID2", &returnSupplier_);
  }

  int TakeWindowEvent() override {
    int result = DialogWindow::TakeWindowEvent();
    if (Window().Event() == runtime::event::kGainFocus && Window().IsOpen()) ApplyRestrictions();
    return result;
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (w.AcceptAll() || field == 0) return DialogWindow::TakeAccepted();
    if (field == Control("?OK") && w["?OK"].Disabled()) return kNotify;
    if (field == Control("?_RATEID:CL")) return ChooseRatePeriod();
    if (field == Control("?LOC:ROUNDACCLISTID:CL")) return ChooseRoundingList();
    if (field == Control("?LOOKUPSUPP"))
      return PressLookup("?LOC:SUPPLIERID", &CreatePaymentWindow::ChooseCheckSupplier);
    if (field == Control("?LOOKUPSUPP2"))
      return PressLookup("?LOC:SUPPLIERID2", &CreatePaymentWindow::ChooseReturnSupplier);
    if (field == Control("?LOOKUPRETURNNO"))
      return PressLookup("?LOC:RETURNNO", &CreatePaymentWindow::ChooseReturn);
    if (field == Control("?LOOKUPCHECKBOOK"))
      return PressLookup("?NEWCHECKBOOK", &CreatePaymentWindow::ChooseCheckBookEntry);
    int result = DialogWindow::TakeAccepted();
    if (result != kBenign || !w.IsOpen()) return result;
    Update();
    if (field == Control("?GLO:DATE")) return DateAccepted();
    if (field == Control("?LOC:TRANSCODE")) LayOut();
    if (field == Control("?_TRTYPEDESCCASH") || field == Control("?_TRTYPEDESCBANK") ||
        field == Control("?_TRTYPEDESCCHECK"))
      TypeChosen();
    if (field == Control("?LOC:SUPPLIERID")) return CheckSupplierAccepted();
    if (field == Control("?BANKACCSTR")) BankAccountChosen();
    if (field == Control("?NEWGIRO")) return TypedCheckAccepted();
    if (field == Control("?NEWCHECKBOOK")) return CheckBookAccepted();
    if (field == Control("?LOC:CHECKAMOUNT")) CheckAmountAccepted();
    if (field == Control("?LOC:SUPPLIERID2")) return ReturnSupplierAccepted();
    if (field == Control("?LOC:CCYRETURN")) ReturnCurrencyChosen();
    if (field == Control("?LOC:RETURNNO")) return ReturnAccepted();
    if (field == Control("?LOC:AMOUNT")) CheckRounding();
    if (field == Control("?LOC:ROUNDACCLISTID")) return RoundingListAccepted();
    w.Display();
    return kBenign;
  }

 protected:
  int OpenedDialog() override {
    runtime::Window& w = Window();
    colRunDays_ = static_cast<core::LONG>(
        core::Decimal::Parse(core::Trim(quarn::GETCONFIG("AP_ColRunDays", "G", "G", "0")))
            .value_or(core::Decimal())
            .ToInteger());
    quarn::GLO_Date() = quarn::QueryDate("select current date");
    latestDate_ = APC().CollectionDate + colRunDays_;
    if (!DateInRange()) w.Select(Control("?GLO:DATE"));
    w.Post(runtime::event::kAccepted, Control("?GLO:DATE"));
    OfferTypes();
    w["?GROUPCHECK"].Hide();
    if (offered_.empty()) {
      for (const char* control :
           {"?LOC:TRANSCODE:Prompt", "?LOC:TRANSCODE", "?_TRTYPEDESC:PROMPT", "?_TRTYPEDESCCASH",
            "?_TRTYPEDESCBANK", "?_TRTYPEDESCCHECK", "?_RATEID:PROMPT", "?_RATEID", "?_RATEID:CL",
            "?LOC:SUPPLIERID:Prompt", "?LOC:SUPPLIERID", "?GROUPROUNDING"})
        w[control].Hide();
      w["?OK"].Disable();
    }
    w["?GROUPCABANKS"].Unhide();
    bankOfAccount_ = "";
    const char* picture = quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
    for (const char* control : {"?LOC:CHECKAMOUNT", "?LOC:TOTALLOCATED", "?LOC:AMOUNT"})
      w[control].SetPicture(picture);
    ApplyRestrictions();
    for (const char* list : {"?_TRTYPEDESCBANK", "?_TRTYPEDESCCHECK", "?GROUPRETURN"})
      w[list].Hide();
    w.Display();
    return kBenign;
  }

  // The tests before the creation, in their order; the first that fails stops it.
  int CheckValues() override {
    runtime::Window& w = Window();
    const PaymentLayout* layout = LayoutOf(transCode_);
    if (layout == nullptr) return kNotify;
    bool check = layout->kind == PaymentKind::Checks,
         isReturn = layout->kind == PaymentKind::Return;
    if (quarn::GLO_Date().IsEmpty()) return RefuseAt("?GLO:DATE");
    if (!isReturn && trType_.IsBlank()) return RefuseAt(layout->typeFocus);
    if (!isReturn && ratePeriod_ == 0) return RefuseAt("?_RATEID");
    if (check) {
      if (supplier_.IsBlank()) return RefuseAt("?LOC:SUPPLIERID");
      if (bankAccount_ == 0) return RefuseAt("?BANKACCSTR");
      if (!ReadBankAccount() || quarn::CAC3().BankID.IsBlank()) {
        runtime::Message("Incomplete Bank ID for this Cash/Bank Account", "", runtime::icon::kNone);
        return RefuseAt("?BANKACCSTR");
      }
      if (checkBooks_ == 1 ? checkBookNo_.IsBlank() : typedCheckNo_.IsBlank())
        return RefuseAt(checkBooks_ == 1 ? "?NEWCHECKBOOK" : "?NEWGIRO");
      if (effective_.IsEmpty()) return RefuseAt("?LOC:DATE_EFFECTIVE");
      // A check of nothing is no payment.
      if (core::Decimal(checkAmount_).IsZero()) return RefuseAt("?LOC:CHECKAMOUNT");
    }
    if (isReturn) {
      if (returnSupplier_.IsBlank()) return RefuseAt("?LOC:SUPPLIERID2");
      if (returnCurrency_.IsBlank()) return RefuseAt("?LOC:CCYRETURN");
      if (returnNo_.IsBlank()) return RefuseAt("?LOC:RETURNNO");
      if (!BatchExists()) {
        runtime::Message("AP Batch ID not found", "Error", runtime::icon::kHand);
        return kNotify;
      }
    }
    std::optional<core::LONG> overpaid = quarn::AskCount(
        OutstandingQuery(run_),
        quarn::SqlFailure::Untitled("Paid amount compare with outstanding amount  = "));
    if (!overpaid || *overpaid == 1) {
      if (overpaid) {
        runtime::Message(
            "Total Allocated Amount is no longer valid. It cannot greater than outstanding amount",
            "Warning", runtime::icon::kExclamation);
      }
      w["?OK"].Disable();
      return kNotify;
    }
    totalsForOk_ = true;
    bool totalled = ComputeTotalAllocated();
    totalsForOk_ = false;
    if (!totalled || !CheckRounding()) {
      w.Display();
      return kNotify;
    }
    w.Display();
    if (!isReturn && !Rounding().IsZero() && roundingList_.IsBlank())
      return RefuseAt("?LOC:ROUNDACCLISTID");
    return kBenign;
  }

  void DoWork() override {
    const PaymentLayout& layout = *LayoutOf(transCode_);
    PaymentValues values{.run = run_,
                         .entity = std::string(core::Clip(quarn::GLO_CurrentEntityID().View())),
                         .login = std::string(quarn::GLO_CurrentLogin().View()),
                         .period = quarn::GLO_CurrentPeriod(),
                         .type = transCode_,
                         .trType = trType_.Clipped(),
                         .date = quarn::GLO_Date(),
                         .ratePeriod = ratePeriod_,
                         .amount = amount_,
                         .totalAllocated = totalAllocated_,
                         .roundingList = roundingList_.Clipped(),
                         .checkSupplier = supplier_.Clipped(),
                         .returnSupplier = returnSupplier_.Clipped(),
                         .checkNo = confirmedCheckNo_.Clipped(),
                         .bank = confirmedBank_.Clipped(),
                         .bankAccount = bankAccount_,
                         .effective = effective_,
                         .checkAmount = checkAmount_,
                         .checkCurrency = checkCurrency_.Padded(),
                         .returnCurrency = returnCurrency_.Padded(),
                         .returnNo = returnNo_.Clipped(),
                         .batch = quarn::GLO_APBatchID().Clipped()};
    std::optional<core::LONG> made =
        quarn::AskCount(PaidCollRunCall(values), quarn::SqlFailure::Untitled("AP_PaidCollRun = "));
    if (!made) return;
    runtime::Message(std::to_string(*made) + std::string(layout.created), "Information",
                     runtime::icon::kAsterisk);
  }

 private:
  // The focus on the control; the OK's processing ends.
  int RefuseAt(std::string_view control) {
    Window().Select(Control(control));
    return kNotify;
  }

  // Whoever holds a restricting right, unless a supervisor, loses its control.
  void ApplyRestrictions() {
    runtime::Window& w = Window();
    bool supervisor = accesslib::ds_CurrentLevel(quarn::AppNumQueue()) == 3;
    auto restricted = [&](size_t right) {
      return HasRights() && !supervisor && Rights().Holds(right);
    };
    w["?GLO:DATE"].SetDisabled(restricted(kRestrictDate));
    w["?GROUPAMOUNT"].SetDisabled(restricted(kRestrictAmount));
    if (const PaymentLayout* layout = LayoutOf(transCode_); layout != nullptr)
      w["?LOC:AMOUNT"].SetDisabled(!layout->amountEditable);
  }

  // The transaction date lies from the run's payment date to AP_ColRunDays after it;
  // another is replaced by the payment date.
  bool DateInRange() {
    core::Date& date = quarn::GLO_Date();
    if (!date.IsEmpty() && date - APC().CollectionDate >= 0 && latestDate_ - date >= 0) return true;
    runtime::Message("Payment date must be between " + Shown(APC().CollectionDate) + " and " +
                         Shown(latestDate_),
                     "Warning", runtime::icon::kHand);
    date = APC().CollectionDate;
    Window().Display(Control("?GLO:DATE"));
    return false;
  }

  // The payment types the run's payable lines carry, as the drop list offers them; none
  // when the question failed (its message shown).
  void OfferTypes() {
    runtime::Window& w = Window();
    offered_.clear();
    std::optional<std::vector<core::LONG>> types = quarn::AskCounts(OfferedTypesQuery(run_));
    std::vector<std::string> entries;
    for (core::LONG type : types.value_or(std::vector<core::LONG>{})) {
      if (const PaymentLayout* layout = LayoutOf(type); layout != nullptr) {
        offered_.push_back(layout->kind);
        entries.emplace_back(layout->entry);
      }
    }
    w["?LOC:TRANSCODE"].SetEntries(entries);
    if (offered_.empty()) return;
    transCode_ = static_cast<core::LONG>(offered_.front());
    for (PaymentKind kind : offered_) {
      if (kind == PaymentKind::Checks)
        checkBooks_ = static_cast<core::SHORT>(
            core::Trim(quarn::GETCONFIG("CA_UseCheckBookinIssueCheckTra", "G", "G", "0")) == "1");
    }
    w.Post(runtime::event::kAccepted, Control("?LOC:TRANSCODE"));
  }

  int DateAccepted() {
    runtime::Window& w = Window();
    if (!DateInRange()) w.Select(Control("?GLO:DATE"));
    if (transCode_ == static_cast<core::LONG>(PaymentKind::Checks)) effective_ = quarn::GLO_Date();
    if (!trType_.IsBlank()) FindRatePeriod(false);
    w.Display();
    return kBenign;
  }

  // The window laid out for the chosen payment type, its type, rate and amounts cleared.
  void LayOut() {
    const PaymentLayout* layout = LayoutOf(transCode_);
    if (layout == nullptr || transCode_ == laidOut_) return;
    runtime::Window& w = Window();
    w["?_TRTYPEDESC:PROMPT"].SetText(std::string(layout->typePrompt));
    for (const char* list : {"?_TRTYPEDESCCASH", "?_TRTYPEDESCBANK", "?_TRTYPEDESCCHECK"})
      w[list].SetHidden(layout->typeList != list);
    for (const char* control : {"?_RATEID:PROMPT", "?_RATEID", "?_RATEID:CL"})
      w[control].SetHidden(!layout->ratePeriod);
    w["?GROUPCHECK"].SetHidden(!layout->check);
    w["?GROUPRETURN"].SetHidden(!layout->returns);
    for (const char* control :
         {"?LOC:ROUNDACCLISTID:PROMPT", "?GROUPROUNDLISTID", "?LOC:ROUNDDESC"})
      w[control].SetHidden(!layout->roundingList);
    w["?LOC:AMOUNT"].SetDisabled(!layout->amountEditable);
    w.SetSize(w.Width(), layout->height);
    if (layout->check) {
      effective_ = quarn::GLO_Date();
      bool books = checkBooks_ == 1;
      w["?NEWGIRO"].SetHidden(books);
      w["?NEWCHECKBOOK"].SetHidden(!books);
      w["?LOOKUPCHECKBOOK"].SetHidden(!books);
      w.Select(Control(books ? "?NEWCHECKBOOK" : "?NEWGIRO"));
    }
    trType_ = "";
    cashDescription_ = "";
    bankDescription_ = "";
    checkDescription_ = "";
    ratePeriod_ = 0;
    totalAllocated_ = 0;
    amount_ = 0;
    laidOut_ = transCode_;
    for (size_t drop = 0; drop < 3; ++drop) DropList(drop).Reset(true);
    w.Display();
  }

  // The rate period of the chosen type's rate type that holds the transaction date; the
  // type's variant (`fromType`) also decides whether OK may be pressed.
  void FindRatePeriod(bool fromType) {
    runtime::Window& w = Window();
    quarn::CATrType& type = quarn::CAT();
    records::ClearRecord(type);
    type.TrType = trType_.Clipped();
    if (ReadByKey(classlib::FileManager::ForFile("CATRTYPE"), "CAT:KEY1") != classlib::kNoError)
      return;
    ratePeriod_ = RatePeriodCovering(quarn::GLO_Date(), type.XRType.View());
    if (ratePeriod_ == 0) {
      runtime::Message(fromType ? "There is no appropriate Exchange Rate ID for this type."
                                : "There is no appropriate Exchange Rate ID for this cash type.",
                       "Information", runtime::icon::kAsterisk);
      if (fromType) w["?OK"].Disable();
      return;
    }
    if (!PeriodRate(ratePeriod_, quarn::GLO_CCY2().View())) {
      runtime::Message((fromType ? "2nd currency rate for period "
                                 : "2nd currency rate for exchange rate period ") +
                           std::to_string(ratePeriod_) + " unavailable.",
                       "Information", runtime::icon::kAsterisk);
      if (fromType) w["?OK"].Disable();
      return;
    }
    if (fromType) w["?OK"].Enable();
  }

  void TypeChosen() {
    if (quarn::GLO_Date().IsEmpty()) return;
    bool check = transCode_ == static_cast<core::LONG>(PaymentKind::Checks);
    quarn::CATrType& type = quarn::CAT();
    records::ClearRecord(type);
    type.TrType = trType_.Clipped();
    if (ReadByKey(classlib::FileManager::ForFile("CATRTYPE"), "CAT:KEY1") == classlib::kNoError) {
      quarn::GLCOA& account = quarn::GLC7();
      records::ClearRecord(account);
      account.COAID = type.COAID;
      if (ReadByKey(classlib::FileManager::ForFile("GLCOA"), "GLC7:KEY1") != classlib::kNoError)
        currency_ = "";
      else if (!check)
        currency_ = account.CurrencyID.View();
      FindRatePeriod(true);
    }
    ComputeTotalAllocated();
    if (check)
      Window().Post(runtime::event::kAccepted, Control("?LOC:CHECKAMOUNT"));
    else
      amount_ = totalAllocated_;
  }

  // Total Allocated of the chosen type; false when the sum was refused (the driver's
  // message shown, the total 0).
  bool ComputeTotalAllocated() {
    PaymentKind kind = static_cast<PaymentKind>(transCode_);
    std::string query;
    if (kind == PaymentKind::Return) {
      if (currency_.IsBlank()) {
        totalAllocated_ = 0;
        return true;
      }
      query = ReturnTotalQuery(run_, returnSupplier_.Clipped(), currency_.Padded());
    } else {
      if (ratePeriod_ == 0 || currency_.IsBlank() || trType_.IsBlank()) {
        totalAllocated_ = 0;
        return true;
      }
      query = CashTotalQuery(run_, kind, ratePeriod_, currency_.Padded(), trType_.Clipped(),
                             supplier_.Clipped());
    }
    bool summed = quarn::DummyTotalsView({quarn::dummy::kNumber}).Query(query);
    totalAllocated_ = core::Decimal(quarn::DUM().Decimal1);
    if (summed && kind == PaymentKind::Checks && !totalsForOk_) {
      checkAmount_ = totalAllocated_;
      Window().Post(runtime::event::kAccepted, Control("?LOC:CHECKAMOUNT"));
    }
    return summed;
  }

  core::Decimal Rounding() const { return core::Decimal(amount_) - core::Decimal(totalAllocated_); }

  // The rounding within the AP rounding write-off limits; false when it is beyond them or
  // the question was refused.
  bool CheckRounding() {
    runtime::Window& w = Window();
    core::Decimal rounding = Rounding();
    if (rounding.IsZero()) {
      roundingList_ = "";
      roundingListName_ = "";
      w["?GROUPROUNDLISTID"].Disable();
      return true;
    }
    w["?GROUPROUNDLISTID"].Enable();
    if (rounding < core::Decimal()) return true;
    std::optional<core::LONG> beyond =
        quarn::AskCount(RoundingQuery(run_, transCode_, ratePeriod_, currency_.Padded(), rounding,
                                      trType_.Clipped(), supplier_.Clipped()),
                        quarn::SqlFailure::Untitled("AP_CheckPaymentRunRounding = "));
    if (beyond && *beyond == 0) return true;
    if (beyond) {
      runtime::Message("Rounding Amount exceeds limit amount of write off AP rounding",
                       "Information", runtime::icon::kAsterisk);
      w.Select(Control(transCode_ == static_cast<core::LONG>(PaymentKind::Checks)
                           ? "?LOC:CHECKAMOUNT"
                           : "?LOC:AMOUNT"));
    }
    return false;
  }

  void CheckAmountAccepted() {
    if (ratePeriod_ == 0) return;
    amount_ = core::Decimal::FromDouble(quarn::GETCONVCURR(ratePeriod_, checkCurrency_.View(),
                                                           currency_.View(),
                                                           core::Decimal(checkAmount_).ToDouble()))
                  .Round(4);
    if (core::Decimal(amount_).IsZero() && !core::Decimal(checkAmount_).IsZero()) {
      runtime::Message("Currency Rate for Exchange Rate Period = " + std::to_string(ratePeriod_) +
                           " had not been set",
                       "Information", runtime::icon::kAsterisk);
      checkAmount_ = 0;
      Window().Select(Control("?_RATEID"));
      return;
    }
    CheckRounding();
  }

  // A field's lookup: the value typed is looked up in its table, and a value it lacks
  // opens the lookup; false when nothing was taken (the focus back on the field).
  bool LookedUp(std::string_view control, bool found, bool (CreatePaymentWindow::*choose)()) {
    if (found || (this->*choose)()) return true;
    Window().Select(Control(control));
    return false;
  }

  // The button beside a field: its lookup, and on a choice the field's own handling.
  int PressLookup(std::string_view control, bool (CreatePaymentWindow::*choose)()) {
    Update();
    if ((this->*choose)()) Window().Post(runtime::event::kAccepted, Control(control));
    Window().Display();
    return kNotify;
  }

  static bool Completed() { return runtime::GlobalResponse() == runtime::kRequestCompleted; }

  bool ReadSupplier(std::string_view supplier) {
    quarn::APSupplier& row = quarn::APS4();
    records::ClearRecord(row);
    row.SuppID = core::Clip(supplier);
    return ReadByKey(classlib::FileManager::ForFile("APSUPPLIER"), "APS4:KEY1") ==
           classlib::kNoError;
  }

  bool ChooseSupplier(core::CSTRING<11>& target) {
    quarn::APS4().SuppID = target.Clipped();
    runtime::GlobalRequest() = runtime::kSelectRecord;
    const core::ProcedureValue arguments[] = {run_.site, static_cast<long long>(run_.sys),
                                              static_cast<long long>(transCode_)};
    OpenNeighbour("SELECTSUPPLIER_APPAYMENTRUN", arguments);
    if (!Completed()) return false;
    target = quarn::APS4().SuppID.View();
    return true;
  }
  bool ChooseCheckSupplier() { return ChooseSupplier(supplier_); }
  bool ChooseReturnSupplier() { return ChooseSupplier(returnSupplier_); }

  int CheckSupplierAccepted() {
    if (!supplier_.IsBlank() && !LookedUp("?LOC:SUPPLIERID", ReadSupplier(supplier_.View()),
                                          &CreatePaymentWindow::ChooseCheckSupplier))
      return kNotify;
    if (supplier_.Clipped() != lastCheckSupplier_) {
      if (ReadSupplier(supplier_.View())) supplierName_ = quarn::APS4().SuppName.View();
      lastCheckSupplier_ = supplier_.Clipped();
      ComputeTotalAllocated();
      if (!core::Decimal(checkAmount_).IsZero())
        Window().Post(runtime::event::kAccepted, Control("?LOC:CHECKAMOUNT"));
    }
    Window().Display();
    return kBenign;
  }

  int ReturnSupplierAccepted() {
    if (returnSupplier_.Clipped() != lastReturnSupplier_) {
      if (ReadSupplier(returnSupplier_.View())) returnSupplierName_ = quarn::APS4().SuppName.View();
      lastReturnSupplier_ = returnSupplier_.Clipped();
      returnCurrency_ = "";
      currency_ = "";
      returnNo_ = "";
      amount_ = 0;
      totalAllocated_ = 0;
    }
    if (!returnSupplier_.IsBlank() &&
        !LookedUp("?LOC:SUPPLIERID2", ReadSupplier(returnSupplier_.View()),
                  &CreatePaymentWindow::ChooseReturnSupplier))
      return kNotify;
    DropList(kReturnCurrencyDrop).Reset(true);
    Window().Display();
    return kBenign;
  }

  void ReturnCurrencyChosen() {
    if (returnCurrency_.View() == currency_.View()) return;
    returnNo_ = "";
    amount_ = 0;
    currency_ = returnCurrency_.View();
    ComputeTotalAllocated();
  }

  bool ReadReturn(std::string_view number) {
    quarn::VPaymentAllocated& row = quarn::vPay();
    records::ClearRecord(row);
    row.TRNo = core::Clip(number);
    return ReadByKey(classlib::FileManager::ForFile("VPAYMENTALLOCATED"), "vPay:FK_TRNo") ==
           classlib::kNoError;
  }

  bool ChooseReturn() {
    quarn::vPay().TRNo = returnNo_.Clipped();
    runtime::GlobalRequest() = runtime::kSelectRecord;
    const core::ProcedureValue arguments[] = {returnSupplier_.Clipped(), returnCurrency_.Padded()};
    OpenNeighbour("SELECTAPRETURN2ALLOCATED", arguments);
    if (!Completed()) return false;
    returnNo_ = quarn::vPay().TRNo.View();
    return true;
  }

  int ReturnAccepted() {
    runtime::Window& w = Window();
    if (!returnNo_.IsBlank() && !LookedUp("?LOC:RETURNNO", ReadReturn(returnNo_.View()),
                                          &CreatePaymentWindow::ChooseReturn))
      return kNotify;
    if (!returnNo_.IsBlank() && ReadReturn(returnNo_.View())) {
      core::Decimal open = quarn::vPay().Discrepancy;
      amount_ = open < core::Decimal(totalAllocated_) ? open : core::Decimal(totalAllocated_);
    } else {
      returnNo_ = "";
      amount_ = 0;
      w.Select(Control("?LOC:RETURNNO"));
    }
    w.Display();
    return kBenign;
  }

  bool ReadBankAccount() {
    quarn::CACASHACCOUNTS& account = quarn::CAC3();
    records::ClearRecord(account);
    account.COAID = bankAccount_;
    return ReadByKey(classlib::FileManager::ForFile("CACASHACCOUNTS"), "CAC3:KEY1") ==
           classlib::kNoError;
  }

  void BankAccountChosen() {
    if (!ReadBankAccount()) return;
    bankOfAccount_ = quarn::CAC3().BankID.View();
    quarn::CABANKS& bank = quarn::CAB();
    records::ClearRecord(bank);
    bank.BankID = bankOfAccount_.Clipped();
    if (!bankOfAccount_.IsBlank() &&
        ReadByKey(classlib::FileManager::ForFile("CABANKS"), "CAB:KEY1") == classlib::kNoError) {
      confirmedBank_ = bank.BankID.View();
      bankName_ = bank.Description.View();
    } else {
      confirmedBank_ = "";
      bankOfAccount_ = "";
      bankName_ = "";
    }
    quarn::GLCOA& account = quarn::GLC7();
    records::ClearRecord(account);
    account.COAID = bankAccount_;
    ReadByKey(classlib::FileManager::ForFile("GLCOA"), "GLC7:KEY1");
    currency_ = account.CurrencyID.View();
    checkCurrency_ = account.CurrencyID.View();
    DropList(3).Reset(true);
    ComputeTotalAllocated();
    if (checkBooks_ == 1) checkBookNo_ = "";
    ReadBankAccount();
  }

  // A check number no issued check carries becomes the one the creation sends.
  bool TakeFreeCheckNo(core::CSTRING<16>& number, std::string_view control) {
    std::string typed(core::Trim(number.View()));
    quarn::CACHECKS& check = quarn::CAC2();
    records::ClearRecord(check);
    check.ChkNo = typed;
    if (ReadByKey(classlib::FileManager::ForFile("CACHECKS"), "CAC2:KEY1") == classlib::kNoError) {
      runtime::Message("Check No is not unique.", "Warning", runtime::icon::kAsterisk);
      number = "";
      Window().Select(Control(control));
      return false;
    }
    confirmedCheckNo_ = typed;
    return true;
  }

  int TypedCheckAccepted() {
    if (typedCheckNo_.IsBlank()) {
      runtime::Message("Check number cannot be empty.", "Warning", runtime::icon::kAsterisk);
      Window().Select(Control("?NEWGIRO"));
      return kNotify;
    }
    TakeFreeCheckNo(typedCheckNo_, "?NEWGIRO");
    Window().Display();
    return kBenign;
  }

  bool ReadCheckBookEntry(std::string_view number) {
    quarn::CA_CHECKBOOK& entry = quarn::CACB();
    records::ClearRecord(entry);
    entry.COAID = bankAccount_;
    entry.CheckNo = core::Trim(number);
    return ReadByKey(classlib::FileManager::ForFile("CA_CHECKBOOK"), "CACB:KEY1") ==
           classlib::kNoError;
  }

  bool ChooseCheckBookEntry() {
    quarn::CACB().CheckNo = checkBookNo_.Clipped();
    runtime::GlobalRequest() = runtime::kSelectRecord;
    quarn::MM_CHECKBOOK(std::to_string(bankAccount_));
    if (!Completed()) return false;
    checkBookNo_ = quarn::CACB().CheckNo.View();
    return true;
  }

  int CheckBookAccepted() {
    runtime::Window& w = Window();
    if (!checkBookNo_.IsBlank() &&
        !LookedUp("?NEWCHECKBOOK", ReadCheckBookEntry(checkBookNo_.View()),
                  &CreatePaymentWindow::ChooseCheckBookEntry))
      return kNotify;
    if (checkBooks_ == 1) {
      if (!ReadCheckBookEntry(checkBookNo_.View()) || quarn::CACB().Status != 0) {
        checkBookNo_ = "";
        w.Select(Control("?NEWCHECKBOOK"));
      } else {
        TakeFreeCheckNo(checkBookNo_, "?NEWCHECKBOOK");
      }
    }
    w.Display();
    return kBenign;
  }

  bool ReadRoundingList(std::string_view list) {
    quarn::CAContraAccList& row = quarn::CAC5();
    records::ClearRecord(row);
    row.ListID = core::Clip(list);
    return ReadByKey(classlib::FileManager::ForFile("CACONTRAACCLIST"), "CAC5:KEY1") ==
           classlib::kNoError;
  }

  bool ChooseList() {
    quarn::CAC5().ListID = roundingList_.Clipped();
    runtime::GlobalRequest() = runtime::kSelectRecord;
    const core::ProcedureValue arguments[] = {currency_.Padded()};
    OpenNeighbour("SELECT_CAL_ROUNDING_AP", arguments);
    if (!Completed()) return false;
    roundingList_ = quarn::CAC5().ListID.View();
    return true;
  }

  int RoundingListAccepted() {
    if (roundingList_.IsBlank()) return kBenign;
    if (!ReadRoundingList(roundingList_.View()) && !ChooseList()) {
      roundingListName_ = "";
      Window().Select(Control("?LOC:ROUNDACCLISTID"));
      Window().Display();
      return kNotify;
    }
    roundingListName_ = quarn::CAC5().Description.View();
    Window().Display();
    return kBenign;
  }

  int ChooseRoundingList() {
    Update();
    if (ChooseList()) roundingListName_ = quarn::CAC5().Description.View();
    Window().Display();
    return kNotify;
  }

  int ChooseRatePeriod() {
    Update();
    runtime::GlobalRequest() = runtime::kSelectRecord;
    quarn::SELECTVIEWXRRATE(ratePeriod_);
    if (Completed()) ratePeriod_ = quarn::PXX3().XRPeriod;
    Window().Display();
    return kNotify;
  }

  bool BatchExists() {
    if (quarn::GLO_APBatchID().IsBlank()) return false;
    quarn::GLBatch& batch = quarn::GLB2();
    records::ClearRecord(batch);
    batch.BatchID = quarn::GLO_APBatchID().Clipped();
    return ReadByKey(classlib::FileManager::ForFile("GLBATCH"), "GLB2:KEY1") == classlib::kNoError;
  }

  RunKey run_;
  core::CSTRING<11> runSite_, runEntity_;
  core::LONG runSys_ = 0;
  std::vector<PaymentKind> offered_;
  core::LONG colRunDays_ = 0;
  core::Date latestDate_;
  core::SHORT checkBooks_ = 0;
  core::LONG laidOut_ = 0;
  std::string lastCheckSupplier_, lastReturnSupplier_;
  bool totalsForOk_ = false;

  core::LONG transCode_ = 0;
  core::CSTRING<41> cashDescription_, bankDescription_, checkDescription_;
  core::CSTRING<6> trType_;
  core::LONG ratePeriod_ = 0;
  core::CSTRING<11> supplier_;
  core::CSTRING<51> supplierName_;
  core::CSTRING<41> bankAccountName_;
  core::LONG bankAccount_ = 0;
  core::CSTRING<11> bankOfAccount_, confirmedBank_;
  core::CSTRING<41> bankName_;
  core::CSTRING<16> typedCheckNo_, checkBookNo_, confirmedCheckNo_;
  core::Date effective_;
  core::STRING<3> checkCurrency_;
  core::PDECIMAL<19, 4> checkAmount_;
  core::CSTRING<11> returnSupplier_;
  core::CSTRING<51> returnSupplierName_;
  core::STRING<3> returnCurrency_;
  core::CSTRING<16> returnNo_;
  core::STRING<3> currency_;
  core::PDECIMAL<19, 4> totalAllocated_, amount_;
  core::CSTRING<11> roundingList_;
  core::CSTRING<51> roundingListName_;
};

const ExportRegistration kExport("FPAIDPAYMENTRESULT", "()", &ExportedWindow<&FPAIDPAYMENTRESULT>);

}  // namespace

void FPAIDPAYMENTRESULT() {
  classlib::RunWindow<CreatePaymentWindow>(kProfile);
}

}  // namespace torva
