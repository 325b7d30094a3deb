/*
 * Runs the entry form of an AP payment (TransCode 12) on the header in the RPTransHdr buffer, from
 * its defaults through allocation to approval. Accepted fields pass through TakeAccepted: date and
 * type find the rate period, and period and currency give rate_. The prev members keep the last
 * accepted values, which a refused entry gets back. Going to the allocation window stores and
 * numbers the header first, since allocations are found by TrNo. OK rebuilds the approval rows for
 * the home amount before it stores the header.
 */
#include "torva/payment/PaymentForm.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Date.h"
#include "platform/core/Picture.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/quarn/windows/QuarnWindows.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DropLists.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/frame/NewNumbers.h"
#include "torva/frame/ProvisionalNumber.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payment/PaymentApproval.h"
#include "torva/posting/ApprovalChain.h"
#include "torva/purchase/HeaderTypeRules.h"
#include "torva/purchase/RatePeriods.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::RPT;

constexpr size_t kNoDateCheck = 4;
// ClearCurrency reaches the drop list by this index, so CurrencyDropList has to stay first in
// PaymentDropLists.
constexpr size_t kCurrencyDrop = 0;  // the first of the profile's drop lists
constexpr const char* kDatePicture = "@d6-";

// The controls an approved or void payment locks.
constexpr const char* kLockedWhenApproved[] = {
    "?RPT:TrDate",     "?RPT:TrManualRef", "?RPT:TrManualRef2", "?RPT:TOP_days", "?RPT:SuppID",
    "?LookupSupplier", "?RPT:CurrencyID",  "?RPT:Note",         "?RPT:Taxable",  "?RPT:NetAmt"};

// A rate's product as the database reads a floating-point number: the shortest fixed
// notation that gives the same value back.
std::string RealText(double value) {
  // Fixed notation keeps exponents out of the SQL text: 1250000.0 becomes 1250000 and 1234.5 stays
  // 1234.5.
  char text[64];
  auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, written.ptr);
}

std::string Trimmed(std::string_view text) {
  return std::string(core::Clip(text));
}

// Case and padding do not count, so a login typed in another case still matches the approver
// stored in a row.
bool SameLogin(std::string_view login) {
  return core::Upper(core::Clip(login)) ==
         core::Upper(core::Clip(quarn::GLO_CurrentLogin().View()));
}

}  // namespace

std::vector<DropListProfile> PaymentDropLists() {
  // The type filter is evaluated by name: the Glo: and Loc: names in it work because the
  // PaymentForm constructor binds them. Types of a blank entity come in just when Loc:ClearEntity
  // is 1.
  return {CurrencyDropList("?RPT:CurrencyID", "RPT:CurrencyID"),
          LoginTypeDropList("?TrTypeStr",
                            "RPT1:TransCode=12 and RPU:LoginID=Glo:CurrentLogin and "
                            "RPT1:SiteID=Glo:CurrentSiteID and RPT1:System_=0 and "
                            "((RPT1:EntityID>=Glo:Entity1 and RPT1:EntityID<=Glo:Entity2) or "
                            "(Loc:ClearEntity=1 and RPT1:EntityID=''))",
                            {{"RPT1:Description", "TrTypeStr"}, {"RPU:TrType", "RPT:TrType"}},
                            TypeShown::Description),
          LoginEntityDropList()};
}

PaymentForm::PaymentForm(const FormProfile& profile, runtime::Window& window, core::SHORT readOnly)
    : FormWindow(profile, window), readOnly_(readOnly == 1) {
  window.Bind("TrTypeStr", trTypeStr_);
  window.Bind("LOC:EntityDesc", entityDesc_);
  window.Bind("LOC:ImmediateApprove", immediateApprove_);
  // These five names serve the type filter in PaymentDropLists. They are bound by address, so
  // clearEntity_ can be filled later, in OpenedForm.
  BindName("Loc:ClearEntity", &clearEntity_);
  BindName("GLO:CurrentLogin", &quarn::GLO_CurrentLogin());
  BindName("GLO:CurrentSiteID", &quarn::GLO_CurrentSiteID());
  BindName("GLO:Entity1", &quarn::GLO_Entity1());
  BindName("GLO:Entity2", &quarn::GLO_Entity2());
}

int PaymentForm::TakeEvent() {
  runtime::Window& w = Window();
  // Window events set the module's globals again before the base class handles the event, in case
  // another window changed them meanwhile.
  if (w.Field() == 0) {
    quarn::GLO_TransCode() = 12;
    quarn::GLO_RPTRType() = quarn::GLO_APDefaultJournalType();
  }
  ReadHeaderRatePeriod();
  int result = FormWindow::TakeEvent();
  // The base class may have closed the window or completed the form, and the controls must not be
  // touched after that.
  if (!w.IsOpen() || response == runtime::kRequestCompleted) return result;
  if (w.Field() == Control(Profile().details.front().list)) FollowApprovalRow();
  // The net amount is worked out again on each window event, so it follows Taxable and Tax even
  // when neither was accepted in between. The full accept pass is left out.
  if (w.Field() == 0 && !w.AcceptAll()) {
    ShowTabCaption();
    KeepNetAmount();
    if (!readOnly_ && !Viewing()) w["?OK"].SetDisabled(false);
  }
  // Comes last because handlers called above, RateChecks among them, can enable OK.
  if (readOnly_) w["?OK"].SetDisabled(true);
  return result;
}

int PaymentForm::TakeAccepted() {
  runtime::Window& w = Window();
  int field = w.Field();
  bool pass = w.AcceptAll();
  // These checks must run before the base class, which would otherwise act on the entry or
  // complete the form. Returning kNotify ends the event here. During the window's accept-all pass
  // they are skipped, so a message is not shown a second time.
  if (!pass && !readOnly_) {
    if (field == Control("?RPT:EntityID") && !EntityMayChange()) return kNotify;
    if (field == Control("?RPT:TrNo")) CheckManualNumber();
    if (field == Control("?OK") && !Viewing() && OkRefused()) return kNotify;
  }
  // Allowed in a read-only form too: InvoiceToPay then opens the allocations without storing or
  // numbering anything.
  if (Allocates() && field == Control("?InvoiceToPay") && !pass) {
    InvoiceToPay();
    return kNotify;
  }
  if (field == Control("?APPROVE") && !pass) {
    PressApprove();
    return kNotify;
  }
  if (field == Control("?OK") && !pass && readOnly_) return kNotify;
  int result = FormWindow::TakeAccepted();
  // The follow-up steps need the value the base class has taken, and they must not run on an entry
  // it refused.
  if (result != kBenign || pass || readOnly_) return result;
  if (field == Control("?RPT:TrDate")) return DateAccepted();
  if (field == Control("?TrTypeStr")) TypeAccepted();
  if (field == Control("?RPT:SuppID")) SupplierAccepted();
  if (field == Control("?RPT:CurrencyID")) CurrencyAccepted();
  if (field == Control("?RPT:Taxable")) TaxableAccepted();
  if (field == Control("?LookupXRPeriod")) LookupRate();
  return result;
}

int PaymentForm::TakeSelected() {
  runtime::Window& w = Window();
  if (Allocates() && w.Field() == Control("?InvoiceToPay") && !w.AcceptAll() && !readOnly_) {
    // Reaching the button stores the header (with its temporary number) first.
    if (quarn::GLO_APCACopyAllocation() == 0 && RPT().Taxable == core::Decimal()) {
      w.Select(Control("?RPT:Taxable"));
      return kNotify;
    }
    StoreHeader();
    GiveTemporaryNumber();
  }
  return FormWindow::TakeSelected();
}

int PaymentForm::TakeCompleted() {
  int result = FormWindow::TakeCompleted();
  if (response != runtime::kRequestCompleted || request != runtime::kInsertRecord) return result;
  // A type that numbers by itself gives the stored payment its number now.
  if (ReadHeaderType() && quarn::RPT1().Numbering != "1") {
    std::string number = RPTRTYPEGETNEWTRNO(RPT().TrType.View(), quarn::GLO_CurrentPeriod());
    RPT().TrNo.AssignCut(number);
    StoreHeader();
  }
  return result;
}

int PaymentForm::PrimeUpdate() {
  // Refused before the base class starts the delete; the response is set here because the form
  // never gets to set one.
  if (request == runtime::kDeleteRecord && RPT().Approved == 1) {
    runtime::Message("Cannot delete Approved record", "Warning", runtime::icon::kHand);
    response = runtime::kRequestCancelled;
    return kNotify;
  }
  return FormWindow::PrimeUpdate();
}

void PaymentForm::PrimeFields() {
  // These defaults go in before the base class adds its own. PrimeInsert later replaces the date
  // with the database's, and the entity comes with the type.
  quarn::RPTransHdr& h = RPT();
  h.TrDate = core::Date::Today();
  h.SiteID = quarn::GLO_CurrentSiteID();
  h.PeriodID = quarn::GLO_CurrentPeriod();
  h.Added_by.AssignCut(core::Clip(quarn::GLO_CurrentLogin().View()));
  h.TransCode = 12;
  h.TaxCalc = "E";
  h.TrType = quarn::GLO_APDefaultJournalType();
  h.EntryTime_DATE = core::Date::Today();
  h.EntryTime_TIME = core::Time::Now();
  FormWindow::PrimeFields();
}

quarn::BrowseSetUp PaymentForm::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = FormWindow::SetUpOf(index);
  setUp.globalFilter = " ";
  // The approval rows are tied to the header by SiteID and Sys and not by TrNo, which can still
  // change from a temporary number to the final one.
  setUp.whereClause = "RPA.\"SiteID\" = " + core::SqlString(Trimmed(RPT().SiteID.View())) +
                      " AND RPA.\"Sys\" = " + std::to_string(RPT().Sys);
  return setUp;
}

int PaymentForm::OpenedForm() {
  runtime::Window& w = Window();
  // Marking the buffer void makes a read-only form take the locks of a void payment and keeps the
  // approve button disabled. StoreHeader returns early in this mode, so it does not write the
  // mark.
  if (readOnly_) RPT().Void_ = 1;
  std::string amount = quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
  for (const char* control : {"?RPT:Taxable", "?RPT:Tax", "?RPT:NetAmt"})
    w[control].SetPicture(amount);
  // With 1, types without an entity are offered and TypeAccepted leaves the payment's entity
  // alone.
  clearEntity_ = static_cast<core::SHORT>(
      std::atoi(quarn::GETCONFIG("UseClearEntityOnTRType_", "G", "G", "0").c_str()));
  if (request == runtime::kInsertRecord) PrimeInsert();
  ReadEntity();
  if (RPT().Approved == 1 || RPT().Void_ == 1) {
    for (const char* control : kLockedWhenApproved) w[control].SetDisabled(true);
  }
  // rate_ is needed from the start, because OkRefused uses it even when no date, type or currency
  // was touched. Without a rate row it keeps its former value.
  if (ReadRate(RPT().CurrencyID.View())) {
    rate_ = quarn::PXX4().Rate;
    if (!(request == runtime::kChangeRecord && RPT().Approved == 0))
      w["?RPT:Taxable"].SetDisabled(true);
  }
  if (request == runtime::kChangeRecord) {
    if (!readOnly_) RPT().Changed_by.AssignCut(core::Clip(quarn::GLO_CurrentLogin().View()));
    w["?RPT:TrNo"].SetDisabled(true);
    w["?TrTypeStr"].SetDisabled(true);
    // These are the values a refused change goes back to. They also let SupplierAccepted and
    // CurrencyAccepted pass over an accept that changed nothing.
    prevSuppID_ = RPT().SuppID.View();
    prevCurrencyID_ = RPT().CurrencyID.View();
    prevEntityID_ = RPT().EntityID.View();
    prevTrDate_ = RPT().TrDate;
    // Runs after the general locks above and can open the amount again, but it returns at once for
    // an approved or void payment, so those locks stand.
    if (Allocates())
      ApplyAllocationLocks(AllocatedSum(Trimmed(RPT().TrNo.View())) > core::Decimal());
    if (ReadHeaderType()) trTypeStr_ = quarn::RPT1().Description.View();
  }
  if (readOnly_) w["?OK"].SetDisabled(true);
  OpenApprovalTab();
  w.Display();
  return kBenign;
}

void PaymentForm::OpenApprovalTab() {
  if (request == runtime::kChangeRecord) ShowApprovalCharacteristics();
  // There is no selected approver yet; FollowApprovalRow enables the button once a row of the list
  // is taken.
  Window()["?APPROVE"].SetDisabled(true);
  ShowTabCaption();
}

void PaymentForm::PrimeInsert() {
  runtime::Window& w = Window();
  if (TakeDefaultType(12, clearEntity_ == 1, w["?RPT:TrNo"]))
    trTypeStr_ = quarn::RPT1().Description.View();
  origXRPeriod_ = RPT().XRPeriod;
  // A blank number means not yet numbered: the allocation checks skip their queries for it, and
  // GiveTemporaryNumber fills it.
  RPT().TrNo = "";
  // Amount, OK and the allocation button start disabled. They open as supplier, rate period and
  // amount are entered.
  for (const char* control : {"?RPT:Taxable", "?OK"}) w[control].SetDisabled(true);
  if (Allocates()) w["?InvoiceToPay"].SetDisabled(true);
  // The database's date replaces the workstation's, so a wrong local clock does not decide the
  // payment's period.
  core::Date today = quarn::QueryDate("select current date");
  RPT().TrDate = today;
  // The event is posted and not called directly, so DateAccepted runs through TakeAccepted after
  // the form has finished opening.
  if (DateCheckedAtOnce()) w.Post(runtime::event::kAccepted, Control("?RPT:TrDate"));
}

bool PaymentForm::DateCheckedAtOnce() {
  // The check at opening needs both: the login lacks right 4, and AP_ENFORCE_SERVER_DATE is "0". A
  // date entered later is still checked by DateAccepted.
  return !Rights().Holds(kNoDateCheck) &&
         quarn::GETCONFIG("AP_ENFORCE_SERVER_DATE", "G", "G", "0") == "0";
}

void PaymentForm::ReadEntity() {
  quarn::PXEntity& entity = quarn::PXE();
  // Cleared first, so the description of the entity read before cannot carry over to this one.
  records::ClearRecord(entity);
  entity.EntityID = RPT().EntityID;
  ReadByKey(classlib::FileManager::ForFile("PXENTITY"), "PXE:KEY1");
  entityDesc_ = entity.Description.View();
}

bool PaymentForm::ReadRate(std::string_view currency) {
  // The key is rate period, home currency, then the currency asked for, so RPT().XRPeriod must be
  // set before the call. On success the rate is in the PXX4 buffer, and callers take it from there
  // before the next read.
  quarn::PXXRate& rate = quarn::PXX4();
  records::ClearRecord(rate);
  rate.XRPeriod = RPT().XRPeriod;
  rate.Ccy1 = quarn::GLO_CCY1();
  rate.Ccy2.AssignCut(currency);
  return ReadByKey(classlib::FileManager::ForFile("PXXRATE"), "PXX4:KEY1") == classlib::kNoError;
}

// The currency drop shows the cleared currency as no entry.
void PaymentForm::ClearCurrency() {
  RPT().CurrencyID = "";
  DropList(kCurrencyDrop).Reset(true);
  Window().Display();
  Window().Select(Control("?RPT:CurrencyID"));
}

// The currency's rate in the payment's rate period; a missing one clears the currency.
bool PaymentForm::TakeCurrencyRate(std::string_view stop) {
  // No currency counts as no error, and rate_ keeps its value; on an insert the missing currency
  // is caught by InsertIncomplete.
  if (RPT().CurrencyID.IsBlank()) return true;
  if (ReadRate(RPT().CurrencyID.View())) {
    rate_ = quarn::PXX4().Rate;
    return true;
  }
  // The old rate must not be applied to another currency. The currency is then cleared as well, so
  // an insert cannot pass OK until one with a rate is chosen.
  rate_ = 0;
  runtime::Message("Commercial Currency Rate for Exchange Rate Period = " +
                       std::to_string(RPT().XRPeriod) + " had not been set" + std::string(stop),
                   "Warning", runtime::icon::kAsterisk);
  ClearCurrency();
  return false;
}

int PaymentForm::DateAccepted() {
  runtime::Window& w = Window();
  if (RPT().TrDate.IsEmpty()) {
    w.Select(Control("?RPT:TrDate"));
    return kNotify;
  }
  if (!DateInCurrentPeriod("")) return kNotify;
  // The rate type belongs to the payment's type, so without a type there is nothing to search by.
  // TypeAccepted makes the search later, once the date is there.
  if (!trTypeStr_.IsBlank() && ReadHeaderType()) SearchRatePeriod(false);
  w.Display();
  return kBenign;
}

bool PaymentForm::DateInCurrentPeriod(std::string_view stop) {
  runtime::Window& w = Window();
  quarn::PXPeriod& period = quarn::PXP();
  records::ClearRecord(period);
  period.PeriodID = quarn::GLO_CurrentPeriod();
  // Both ends of the period are allowed: in a period from 1 to 31 January, the 31st passes and 1
  // February is put back to the last accepted date. When the period's row cannot be read the date
  // passes unchecked.
  if (ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") == classlib::kNoError &&
      (RPT().TrDate < period.StartDate || RPT().TrDate > period.EndDate)) {
    runtime::Message("Transaction Date must be between " +
                         core::Format(period.StartDate, kDatePicture) + " and " +
                         core::Format(period.EndDate, kDatePicture) + " for this period" +
                         std::string(stop),
                     "Warning", runtime::icon::kHand);
    RPT().TrDate = prevTrDate_;
    w.Display();
    w.Select(Control("?RPT:TrDate"));
    return false;
  }
  prevTrDate_ = RPT().TrDate;
  return true;
}

// The first rate period of the type's rate type that holds the date.
core::LONG PaymentForm::FindRatePeriod(bool fromType) {
  runtime::Window& w = Window();
  core::LONG found = RatePeriodCovering(RPT().TrDate, quarn::RPT1().XRType.View(), origXRPeriod_);
  if (found != 0) return found;
  // With no period found, the payment must not keep one that fits another date or type. OkRefused
  // stops an insert whose XRPeriod is 0, which matters because TakeEvent enables OK again on
  // window events.
  origXRPeriod_ = 0;
  RPT().XRPeriod = 0;
  runtime::Message("There is no appropriate Exchange Rate ID for this type.", "Warning",
                   runtime::icon::kAsterisk);
  w["?OK"].SetDisabled(true);
  if (fromType) w["?RPT:Taxable"].SetDisabled(true);
  w.Display();
  return 0;
}

void PaymentForm::SearchRatePeriod(bool fromType) {
  core::LONG found = FindRatePeriod(fromType);
  if (found == 0) return;
  // Set before the rate reads, since ReadRate looks in the period the header holds. The standard
  // currency must have a rate there before the payment's own is tried.
  RPT().XRPeriod = found;
  if (!ReadRate(quarn::GLO_CCY2().View())) {
    runtime::Message("Commercial Standard Rate for Exchange Rate Period = " +
                         std::to_string(RPT().XRPeriod) + " had not been set",
                     "Warning", runtime::icon::kAsterisk);
    ClearCurrency();
    return;
  }
  TakeCurrencyRate();
}

void PaymentForm::TypeAccepted() {
  if (!ReadHeaderType()) return;
  // Whether the number is typed by hand depends on the type, but a stored payment keeps its
  // number, so this is for inserts.
  if (request == runtime::kInsertRecord) FollowTypeNumbering(Window()["?RPT:TrNo"]);
  if (clearEntity_ != 1) {
    // The type's entity wins, and the current entity stands in when the type has none. The caption
    // is read again because the entity may have changed.
    RPT().EntityID = quarn::RPT1().EntityID;
    if (RPT().EntityID.IsBlank()) RPT().EntityID = quarn::GLO_CurrentEntityID();
    ReadEntity();
  }
  if (!RPT().TrDate.IsEmpty()) SearchRatePeriod(true);
  Window().Display();
}

// The rates of the payment's period; a period chosen there becomes the payment's.
void PaymentForm::LookupRate() {
  // Brings what is typed on screen into the buffer first, because the lookup starts from the
  // header's XRPeriod. RateChecks runs even after a cancelled lookup, as the period may have been
  // typed.
  Update();
  quarn::PXX3().XRPeriod = RPT().XRPeriod;
  if (Run(kRateLookup, runtime::kSelectRecord) == runtime::kRequestCompleted)
    RPT().XRPeriod = quarn::PXX3().XRPeriod;
  Window().Display();
  RateChecks();
}

// The rate period must hold the date, and the currency must have a rate in it. The
// amount follows the period, and the supplier is checked again against it: one whose
// currency had no rate in the former period is taken now.
void PaymentForm::RateChecks() {
  runtime::Window& w = Window();
  if (RPT().XRPeriod != 0) {
    ReadHeaderRatePeriod();
    const quarn::PXXRPeriod& period = quarn::PXX3();
    // Both dates belong to the period. Outside them the period is set to 0 and the focus goes to
    // it, so an insert cannot complete with a rate of the wrong time.
    if (RPT().TrDate < period.Date1 || RPT().TrDate > period.Date2) {
      w["?RPT:Taxable"].SetDisabled(true);
      w["?OK"].SetDisabled(true);
      RPT().XRPeriod = 0;
      w.Select(Control("?RPT:XRPeriod"));
      return;
    }
    w["?OK"].SetDisabled(false);
  }
  KeepTaxableToRatePeriod();
  if (RPT().XRPeriod != 0 && !TakeCurrencyRate()) return;
  // For a supplier already accepted SupplierAccepted returns at once, as it equals prevSuppID_.
  // One turned away for a missing rate was not recorded there, so this accept carries it through.
  if (!RPT().SuppID.IsBlank()) w.Post(runtime::event::kAccepted, Control("?RPT:SuppID"));
}

// A new payment's amount may be typed whatever its rate period; a stored payment's amount
// is locked once a rate period is chosen for it here. The locks of an approved or
// allocated payment, and of amounts copied from the allocations, hold either way.
void PaymentForm::KeepTaxableToRatePeriod() {
  bool byPeriod = request == runtime::kInsertRecord || RPT().XRPeriod == origXRPeriod_;
  // The tests are ordered so that the sum is queried last, and just for a numbered payment outside
  // copy mode.
  bool locked =
      RPT().Approved == 1 || RPT().Void_ == 1 ||
      (Allocates() &&
       (quarn::GLO_APCACopyAllocation() != 0 ||
        (!RPT().TrNo.IsBlank() && AllocatedSum(Trimmed(RPT().TrNo.View())) > core::Decimal())));
  Window()["?RPT:Taxable"].SetDisabled(!byPeriod || locked);
}

void PaymentForm::SupplierAccepted() {
  runtime::Window& w = Window();
  if (RPT().SuppID.View() == prevSuppID_.View()) return;
  quarn::APSupplier& supplier = quarn::APS4();
  RPT().CurrencyID = supplier.CurrencyID;
  // A missing rate leaves prevSuppID_ as it was, so the same supplier counts as new at the next
  // accept.
  if (RPT().XRPeriod != 0 && !TakeCurrencyRate()) return;
  records::ClearRecord(supplier);
  supplier.SuppID = RPT().SuppID;
  // With no supplier row there are no terms or block to apply. The entry is still recorded, so
  // accepting it again does nothing.
  if (ReadByKey(classlib::FileManager::ForFile("APSUPPLIER"), "APS4:KEY1") != classlib::kNoError) {
    prevSuppID_ = RPT().SuppID.View();
    return;
  }
  if (supplier.BlockAP_ == 1) {
    // A supplier blocked for payments is refused without a word.
    RPT().SuppID = prevSuppID_;
    w.Display();
    return;
  }
  // Allocations pay instalments of one supplier and currency, so both stay fixed while a row
  // carries this number, and both are put back together.
  if (Allocates() && !RPT().TrNo.IsBlank() && HasAllocation(Trimmed(RPT().TrNo.View()))) {
    runtime::Message("Supplier ID cannot be changed.|Payment Allocation is already exist.",
                     "Warning", runtime::icon::kHand);
    RPT().SuppID = prevSuppID_;
    RPT().CurrencyID = prevCurrencyID_;
    w.Display();
    return;
  }
  RPT().CurrencyID = supplier.CurrencyID;
  prevCurrencyID_ = supplier.CurrencyID.View();
  TakeSupplierTerms(supplier);
  // In copy mode the amount comes from the allocations, so it stays locked and the allocation
  // button opens instead. Otherwise the amount has to be entered first, and TaxableAccepted opens
  // the button.
  if (Allocates() && !RPT().CurrencyID.IsBlank()) {
    if (quarn::GLO_APCACopyAllocation() == 0) {
      w["?RPT:Taxable"].SetDisabled(false);
    } else {
      w["?RPT:Taxable"].SetDisabled(true);
      w["?InvoiceToPay"].SetDisabled(false);
    }
  }
  prevSuppID_ = RPT().SuppID.View();
  w.Display();
}

void PaymentForm::CurrencyAccepted() {
  if (RPT().CurrencyID.View() == prevCurrencyID_.View()) return;
  // The same rule as for the supplier: existing allocations were made in the old currency, and
  // their amounts would mean something else in a new one.
  if (Allocates() && !RPT().TrNo.IsBlank() && HasAllocation(Trimmed(RPT().TrNo.View()))) {
    runtime::Message("Currency ID cannot be changed.|Payment Allocation is already exist",
                     "Warning", runtime::icon::kHand);
    RPT().CurrencyID = prevCurrencyID_;
    Window().Display();
    return;
  }
  prevCurrencyID_ = RPT().CurrencyID.View();
  if (RPT().XRPeriod != 0) TakeCurrencyRate();
}

bool PaymentForm::EntityMayChange() {
  // The buffer must hold the new entity before it is compared with the last accepted one. A
  // refusal puts the old entity back and returns false, on which TakeAccepted ends the event.
  Update();
  if (Allocates() && RPT().EntityID.View() != prevEntityID_.View()) {
    std::string query = "Select 1 where exists (Select * from DBA.RPPmtAllocation  where trno=" +
                        core::SqlString(Trimmed(RPT().TrNo.View())) + ")";
    if (quarn::QueryNumber(query, quarn::SqlFailure::Stop()) == core::Decimal(1)) {
      RPT().EntityID = prevEntityID_;
      runtime::Message("Cannot change entity. This transaction has allocation(s)", "Warning",
                       runtime::icon::kHand);
      Window().Display();
      return false;
    }
    // Moved on once the change is allowed, so a later refusal goes back to this entity and not to
    // the first one.
    prevEntityID_ = RPT().EntityID.View();
  }
  ReadEntity();
  Window().Display();
  return true;
}

void PaymentForm::CheckManualNumber() {
  Update();
  // Numbers are typed just for Numbering "1"; for other types, or while blank, there is nothing to
  // compare.
  if (!ReadHeaderType() || quarn::RPT1().Numbering != "1" || RPT().TrNo.IsBlank()) return;
  if (!NumberTaken()) return;
  RPT().TrNo = "";
  Window().Display();
  Window().Select(Control("?RPT:TrNo"));
}

bool PaymentForm::NumberTaken() {
  // The payment's own row is left out by SiteID and Sys, because the header may already be stored
  // under this number. The outer isnull turns no match into 0, so the query returns a count either
  // way.
  std::string query = "select isnull((select 1 from DBA.RPTransHdr where TRNo=" +
                      core::SqlString(Trimmed(RPT().TrNo.View())) +
                      " and not(SiteID=" + core::SqlString(Trimmed(RPT().SiteID.View())) +
                      " and Sys=" + std::to_string(RPT().Sys) + ")),0)";
  if (quarn::QueryCount(query) != 1) return false;
  runtime::Message("Transaction No already exists", "Warning", runtime::icon::kHand);
  return true;
}

void PaymentForm::TakeSupplierTerms(const quarn::APSupplier& supplier) {
  // The terms code is read as a number of days: "30" gives 30, while a code that does not begin
  // with a number gives 0.
  RPT().TOP_days = static_cast<core::SHORT>(std::atoi(Trimmed(supplier.TOP_ID.View()).c_str()));
}

void PaymentForm::KeepNetAmount() {
  // Net is the sum of the two, so Taxable 100.00 and Tax 10.00 give 110.00. A value put into
  // NetAmt by other means does not last.
  RPT().NetAmt = core::Decimal(RPT().Taxable) + core::Decimal(RPT().Tax);
  Window().Display(Control("?RPT:NetAmt"));
}

void PaymentForm::TaxableAccepted() {
  runtime::Window& w = Window();
  KeepNetAmount();
  if (!Allocates()) return;
  // Moving the focus to the button is more than a convenience: TakeSelected then stores the header
  // and gives it a temporary number. An amount of 0 outside copy mode closes the button and keeps
  // the focus on the amount.
  if (quarn::GLO_APCACopyAllocation() != 0) {
    w["?RPT:Taxable"].SetDisabled(true);
    w["?InvoiceToPay"].SetDisabled(false);
    w.Select(Control("?InvoiceToPay"));
  } else if (RPT().Taxable != core::Decimal()) {
    w["?InvoiceToPay"].SetDisabled(false);
    w.Select(Control("?InvoiceToPay"));
  } else {
    w["?InvoiceToPay"].SetDisabled(true);
    w.Select(Control("?RPT:Taxable"));
  }
}

// The header as the screen has it, written over the stored one (only what changed).
void PaymentForm::StoreHeader() {
  // Also keeps the void mark that OpenedForm puts into the buffer of a read-only form out of the
  // stored row.
  if (readOnly_ || Viewing()) return;
  classlib::FileManager& headers = classlib::FileManager::ForFile("RPTRANSHDR");
  headers.Update();
}

void PaymentForm::GiveTemporaryNumber() {
  if (readOnly_ || Viewing()) return;
  std::string number = Trimmed(RPT().TrNo.View());
  bool inUse = !number.empty() &&
               quarn::QueryCount("select isnull((select 1 from DBA.RPTransHdr where TRNo=" +
                                 core::SqlString(number) + "),0)") == 1;
  // A number is kept on a change, and on an insert when no stored header has it. On an insert the
  // query may find this very header, so a typed number gives way to a temporary one;
  // InsertIncomplete then asks for it again.
  if (!number.empty() && !(inUse && request == runtime::kInsertRecord)) return;
  if (number.starts_with(':')) return;
  RPT().TrNo.AssignCut(ProvisionalTrNo(RPT().SiteID.View(), RPT().Sys));
  StoreHeader();
  Window().Display();
}

void PaymentForm::InvoiceToPay() {
  Update();
  // Order matters: the allocation window works on the header in the buffer and its rows carry
  // TrNo, so the header must be stored and numbered before it opens.
  if (!readOnly_) {
    StoreHeader();
    GiveTemporaryNumber();
  }
  OpenNeighbour("TAPPMTALLOCATION");
  Window().Display();
  if (readOnly_) return;
  // Summed again from the database, because the window may have added, changed or deleted rows. In
  // copy mode allocations of 60.00 and 40.00 make Taxable 100.00, and the header is stored at once
  // so that it agrees with them.
  core::Decimal allocated = AllocatedSum(Trimmed(RPT().TrNo.View()));
  bool copy = quarn::GLO_APCACopyAllocation() != 0;
  if (copy) {
    RPT().Taxable = allocated;
    KeepNetAmount();
    StoreHeader();
  }
  ApplyAllocationLocks(copy ? RPT().Taxable > core::Decimal() : allocated > core::Decimal());
  Window().Display();
}

void PaymentForm::ApplyAllocationLocks(bool allocated) {
  runtime::Window& w = Window();
  // Approved and void payments have stricter locks already, and going on could open a control
  // again.
  if (RPT().Approved == 1 || RPT().Void_ == 1) return;
  for (const char* control : {"?RPT:SuppID", "?LookupSupplier", "?RPT:CurrencyID"})
    w[control].SetDisabled(allocated);
  // In copy mode the amount stays locked even with nothing allocated, since it is not typed there.
  w["?RPT:Taxable"].SetDisabled(allocated || quarn::GLO_APCACopyAllocation() != 0);
}

// The checks of OK on an insert, then the approval rows rebuilt; true when OK is refused.
bool PaymentForm::InsertIncomplete() {
  runtime::Window& w = Window();
  auto refuse = [&](const char* control) {
    w.Select(Control(control));
    return true;
  };
  if (RPT().TrDate.IsEmpty()) return refuse("?RPT:TrDate");
  if (trTypeStr_.IsBlank()) return refuse("?TrTypeStr");
  // A temporary number is acceptable for types that number by themselves, because TakeCompleted
  // replaces it. A type numbered by hand has no such step, so a ':' number is cleared and the user
  // must enter one.
  if (ReadHeaderType() && quarn::RPT1().Numbering == "1") {
    if (RPT().TrNo.IsBlank()) return refuse("?RPT:TrNo");
    if (RPT().TrNo.View().starts_with(':')) {
      RPT().TrNo = "";
      w.Display();
      return refuse("?RPT:TrNo");
    }
  }
  if (RPT().SuppID.IsBlank()) return refuse("?RPT:SuppID");
  if (RPT().CurrencyID.IsBlank()) return refuse("?RPT:CurrencyID");
  // In copy mode a zero amount may pass, as the amount is not typed by the user.
  bool copied = Allocates() && quarn::GLO_APCACopyAllocation() != 0;
  if (!copied && RPT().Taxable == core::Decimal()) return refuse("?RPT:Taxable");
  return false;
}

bool PaymentForm::OkRefused() {
  runtime::Window& w = Window();
  Update();
  if (request == runtime::kInsertRecord) {
    if (InsertIncomplete()) return true;
    if (RPT().XRPeriod == 0) {
      w.Select(Control("?RPT:XRPeriod"));
      return true;
    }
  }
  // The approval rows are built for the amount in home currency. A net of 100.00 at rate 1.25
  // gives 125, while a payment already in home currency is taken as it is, whatever rate_ holds.
  double home = RPT().CurrencyID.View() == quarn::GLO_CCY1().View()
                    ? core::Decimal(RPT().NetAmt).ToDouble()
                    : core::Decimal(RPT().NetAmt).ToDouble() * rate_;
  // An approved payment keeps its approval rows; rebuilding them would drop the ticks it was
  // approved by.
  if (RPT().Approved != 1) {
    std::string rebuild = quarn::SqlCall("NoresultCall DBA.RPCreate_RPTransHdr_Approval")
                              .Text(Trimmed(RPT().SiteID.View()))
                              .Number(static_cast<long long>(RPT().Sys))
                              .Code(RPT().TrType)
                              .Str();
    // Takes off the closing bracket of the finished call, so that the amount can follow as a
    // floating-point literal and the bracket be put back.
    rebuild.pop_back();
    rebuild += "," + RealText(home) + ")";
    // A payment never keeps approval rows of another amount: a failed rebuild keeps the
    // form open with the driver's message.
    if (!quarn::SendStatement(rebuild)) return true;
  }
  // Reached after a successful rebuild or for an approved payment, so the stored amount does not
  // run ahead of its approval rows.
  StoreHeader();
  return false;
}

// The approval characteristics of an existing payment.
void PaymentForm::ShowApprovalCharacteristics() {
  runtime::Window& w = Window();
  w["?ApprovalGroup"].SetHidden(false);
  ApprovalChain chain = ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys);
  const GoverningRow& governing = chain.Governing();
  // Key 0 means the chain has no governing row; the group then shows without labels or
  // description.
  if (governing.key == 0) return;
  w["?ApprovalSequential"].SetText(governing.SequenceLabel());
  w["?ApprovalPartial"].SetText(governing.PartialLabel());
  // The type has to be read before its AppSetID is used, as the RPT1 buffer may hold another type.
  ReadHeaderType();
  quarn::PXApprovalSet& set = quarn::PXA();
  records::ClearRecord(set);
  set.AppSetID = quarn::RPT1().AppSetID;
  if (ReadByKey(classlib::FileManager::ForFile("PXAPPROVALSET"), "PXA:KEY1") == classlib::kNoError)
    w["?ApprovalDescription"].SetText(std::string(set.Description.View()));
}

void PaymentForm::ShowTabCaption() {
  Window()["?ApprovalTab"].SetText(RPT().Approved == 1 ? "Approve" : "Approval");
}

bool PaymentForm::PeriodOpen() {
  quarn::PXPeriod& period = quarn::PXP();
  records::ClearRecord(period);
  period.PeriodID = quarn::GLO_CurrentPeriod();
  // Tests the program's current period and not the payment's own. Unlike in DateInCurrentPeriod, a
  // row that cannot be read counts as closed, so approving is then not possible.
  return ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") == classlib::kNoError &&
         period.AP_Status == 0;
}

// The selected approval row and whether the login may tick or untick it now.
void PaymentForm::FollowApprovalRow() {
  quarn::RPTrHdrApproval& row = quarn::RPA();
  // The list has put the selected row in this buffer. Its approver number is the missing part of
  // the key and must be saved before the record is cleared.
  core::SHORT number = row.ApproverNo;
  records::ClearRecord(row);
  row.SiteID = RPT().SiteID;
  row.Sys = RPT().Sys;
  row.ApproverNo = number;
  if (ReadByKey(classlib::FileManager::ForFile("RPTRHDRAPPROVAL"), "RPA:PK") != classlib::kNoError)
    return;
  // Kept for PressApprove, which runs in a later event when the buffer may hold another row.
  selApproverNo_ = row.ApproverNo;
  selGroupNo_ = row.GroupNo;
  selApproved_ = row.Approved == 1;
  runtime::Control& button = Window()["?APPROVE"];
  // The caption is also the button's state: PressApprove reads it to tell whether to tick or
  // untick, so both must use the same words.
  button.SetText(selApproved_ ? "Unapprove" : "Approve");
  bool supervisor = accesslib::ds_CurrentLevel(quarn::AppNumQueue()) == 3;
  // Level 3 may take back another login's approval but not give one in its place.
  bool own = SameLogin(row.ApproverID.View()) || (supervisor && selApproved_);
  // A void or posted payment, a closed period or a read-only form disables the button even for the
  // row's own approver.
  button.SetDisabled(!(own && PeriodOpen() && RPT().Void_ == 0 && RPT().Posted == 0) || readOnly_);
}

void PaymentForm::PressApprove() {
  runtime::Window& w = Window();
  Update();
  bool approving = w["?APPROVE"].Text() == "Approve";
  // The chain is read anew at the press, as others may have ticked since the row was selected, and
  // is then judged from the selected approver's place and group.
  ApprovalChain chain =
      ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys).ForApprover(selApproverNo_, selGroupNo_);
  if (approving ? !chain.MayApprove() : !chain.MayUnapprove()) return;
  std::string trNo = Trimmed(RPT().TrNo.View());
  if (approving) {
    // Stored first because AfterApproveAction reads the header back from the database, which would
    // drop changes still on the screen.
    StoreHeader();
    if (!PaymentMayBeApproved(RPT())) return;
  } else if (RPT().Approved == 1 && HasAllocationFrom(trNo, 1)) {
    runtime::Message(
        "Cannot unapprove because this transaction has been allocated from supplier "
        "statement.|Please delete the allocation(s) first.",
        "Warning", runtime::icon::kHand);
    return;
  }
  // The row must still be the login's, or an approved row a supervisor unticks.
  quarn::RPTrHdrApproval& row = quarn::RPA();
  records::ClearRecord(row);
  row.SiteID = RPT().SiteID;
  row.Sys = RPT().Sys;
  row.ApproverNo = selApproverNo_;
  bool found =
      ReadByKey(classlib::FileManager::ForFile("RPTRHDRAPPROVAL"), "RPA:PK") == classlib::kNoError;
  bool supervisor = accesslib::ds_CurrentLevel(quarn::AppNumQueue()) == 3;
  bool own = found && SameLogin(row.ApproverID.View());
  // Checked against the row as just read, so a row that vanished or passed to another approver is
  // not ticked; the button is disabled and the form refreshed below.
  if (!found || !(own || (!approving && supervisor && row.Approved == 1))) {
    w["?APPROVE"].SetDisabled(true);
  } else if (approving) {
    ApprovalChain::Tick(Trimmed(RPT().SiteID.View()), RPT().Sys, selApproverNo_);
    w["?APPROVE"].SetText("Unapprove");
  } else {
    std::string approver = Trimmed(row.ApproverID.View());
    ApprovalChain::Untick(Trimmed(RPT().SiteID.View()), RPT().Sys, selApproverNo_);
    w["?APPROVE"].SetText("Approve");
    std::string login = Trimmed(quarn::GLO_CurrentLogin().View());
    std::string text = SameLogin(approver) ? "User " + login + " unapprove trno: " + trNo
                                           : "Supervisor (" + login + ") unapprove trno: " + trNo;
    // Withdrawing an approval is logged, and the text tells an approver's own withdrawal from a
    // supervisor's. Approving writes no such entry here.
    quarn::SendStatement(quarn::SqlCall("NORESULTCALL DBA.PXInsert_PXExceptionLog")
                             .Number(0LL)
                             .Text(text)
                             .Text("AP")
                             .Text("Transactions")
                             .Text("Approve")
                             .Str());
  }
  AfterApproveAction();
}

void PaymentForm::AfterApproveAction() {
  runtime::Window& w = Window();
  classlib::FileManager& headers = classlib::FileManager::ForFile("RPTRANSHDR");
  // The read overwrites the buffer, so the screen's header is kept to be put back if it fails.
  quarn::RPTransHdr screen = RPT();
  if (ReadByKey(headers, "RPT:PK") != classlib::kNoError) RPT() = screen;
  // The date and entry time stay locked after an approve action in either direction, for as long
  // as the form is open.
  w["?RPT:TrDate"].SetDisabled(true);
  w["?RPT:EntryTime_DATE"].SetReadOnly(true);
  w["?RPT:EntryTime_TIME"].SetReadOnly(true);
  // Taken from the header as just read: one approver's tick may leave the payment unapproved, and
  // these fields then stay open.
  bool approved = RPT().Approved == 1;
  for (const char* control : {"?RPT:TrManualRef", "?RPT:TrManualRef2", "?RPT:TOP_days", "?RPT:Note",
                              "?RPT:Added_by", "?RPT:Changed_by"})
    w[control].SetDisabled(approved);
  if (approved) {
    for (const char* control :
         {"?RPT:SuppID", "?LookupSupplier", "?RPT:CurrencyID", "?RPT:Taxable", "?RPT:NetAmt"})
      w[control].SetDisabled(true);
  } else if (Allocates()) {
    ApplyAllocationLocks(AllocatedSum(Trimmed(RPT().TrNo.View())) > core::Decimal());
  }
  ShowTabCaption();
  Detail().Reset(1);
  w.Display();
}

}  // namespace torva
