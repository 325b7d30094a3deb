/*
 * Collects the dates, transaction types and supplier range of a run, checks each field as it is
 * accepted, and then runs a list on rows the database prepares under a session number.
 * OpenedDialog fills the defaults, TakeAccepted sends a changed field to CheckDate or
 * CheckSupplier, and CheckValues tests only that nothing is left empty. DoWork owns the session
 * from drawing its number to releasing it. The period and supplier checks work through the shared
 * records PXP and APS4, so a read replaces what an earlier one left there.
 */
#include "torva/posting/TaxAdjustmentCriteria.h"

#include "platform/classlib/FileManager.h"
#include "platform/core/Picture.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SessionNumbers.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/records/Record.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DropLists.h"
#include "torva/frame/ReadByKey.h"
#include "torva/settings/SupplierGroups.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

// The session number is drawn and released under this same name, so the two calls in DoWork must
// keep using it together.
constexpr const char* kWorkTable = "APInvoiceToProcess";

// Offers the login's types with transcode 1 or 2 at the current site. Unlike the creation dialog's
// filter, a switch of 1 does not open the list to every entity: it adds only the types without
// one. The defaults queried in OpenedDialog follow the same conditions, so a change here belongs
// there too.
DropListProfile TypeList(std::string_view control, std::string_view target) {
  return LoginTypeDropList(
      control,
      "(RPT1:Transcode=1 or RPT1:Transcode=2) and RPT1:SiteID=Glo:CurrentSiteID and "
      "RPU:LoginID = Glo:CurrentLogin and (RPT1:EntityID=Glo:CurrentEntityID or "
      "(Loc:ClearEntity=1 and RPT1:EntityID=''))",
      {{"RPU:TrType", target}});
}

std::string Shown(core::Date date) {
  return core::Format(date, "@d6-");
}

}  // namespace

DialogProfile TaxAdjustmentCriteriaProfile(std::string_view procedure, std::string_view resource,
                                           std::string_view rightsKey) {
  return {.procedure = procedure,
          .resource = resource,
          .rights = {.key = rightsKey},
          .files = {"DUMMYTOTALS", "APINVOICETOPROCESS", "APSUPPLIER", "PXPERIOD", "RPTRTYPEUSERS"},
          .firstField = "?DATE1",
          .okButton = "?OKBUTTON",
          .cancelButton = "?CANCELBUTTON",
          .dropLists = {TypeList("?TYPE1", "TYPE1"), TypeList("?TYPE2", "TYPE2")},
          .countsWindow = true};
}

TaxAdjustmentCriteria::TaxAdjustmentCriteria(const DialogProfile& profile, runtime::Window& window)
    : DialogWindow(profile, window) {
  window.Bind("DATE1", date1_);
  window.Bind("DATE2", date2_);
  window.Bind("TYPE1", type1_);
  window.Bind("TYPE2", type2_);
  window.Bind("SUPP1", supplier1_);
  window.Bind("SUPP2", supplier2_);
  window.Bind("RETURN_", withReturns_);
  BindName("Glo:CurrentSiteID", &quarn::GLO_CurrentSiteID());
  BindName("Glo:CurrentEntityID", &quarn::GLO_CurrentEntityID());
  BindName("Glo:CurrentLogin", &quarn::GLO_CurrentLogin());
  BindName("Loc:ClearEntity", &clearEntity_);
}

// Leaves the current period in the shared PXP record, where the callers take its first and last
// day. The record is cleared first so that nothing but the period number is set when the key is
// read.
bool TaxAdjustmentCriteria::ReadPeriod() {
  quarn::PXPeriod& period = quarn::PXP();
  records::ClearRecord(period);
  period.PeriodID = quarn::GLO_CurrentPeriod();
  return ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") == classlib::kNoError;
}

// The order matters: the supplier-group range is loaded before the default supplier queries, which
// a twin may build from it, and clearEntity_ is set before typeQuery puts its value into the SQL
// text.
int TaxAdjustmentCriteria::OpenedDialog() {
  LoadSupplierRange();
  clearEntity_ = static_cast<core::SHORT>(
      std::atoi(std::string(core::Trim(quarn::GETCONFIG("UseClearEntityOnTRType_", "G", "G", "0"))).c_str()));
  // If the period cannot be read, both dates keep their initial values instead of taking the
  // bounds of some other period.
  if (ReadPeriod()) {
    date1_ = quarn::PXP().StartDate;
    date2_ = DefaultToDate(quarn::PXP().EndDate);
  }
  // Builds the query for the lowest or highest permitted type, so the opening range spans all the
  // login may use. With types 10, 20 and 35, for instance, the dialog opens with 10 and 35. The
  // names and IDs are escaped because they are placed inside quoted SQL text.
  auto typeQuery = [this](const char* bound) {
    return std::string("select ") + bound +
           "(a.TRType) from DBA.RPTRType a,DBA.RPTRTypeUsers b where b.TRType=a.TRType and "
           "a.Transcode in (1,2) and a.SiteID='" +
           core::SqlEscape(quarn::GLO_CurrentSiteID().View()) + "' and b.LoginID='" +
           core::SqlEscape(quarn::GLO_CurrentLogin().View()) + "' and (a.EntityID='" +
           core::SqlEscape(quarn::GLO_CurrentEntityID().View()) + "' or (" +
           std::to_string(clearEntity_) + "=1 and a.EntityID=''))";
  };
  type1_.AssignCut(quarn::QueryText(typeQuery("min"), quarn::SqlFailure::Stop()));
  type2_.AssignCut(quarn::QueryText(typeQuery("max"), quarn::SqlFailure::Stop()));
  supplier1_.AssignCut(quarn::QueryText(DefaultSupplierQuery("min"), quarn::SqlFailure::Stop()));
  supplier2_.AssignCut(quarn::QueryText(DefaultSupplierQuery("max"), quarn::SqlFailure::Stop()));
  Window().Display();
  return kBenign;
}

int TaxAdjustmentCriteria::Refuse(const char* control) {
  Window().Select(Window().Equate(control));
  return kNotify;
}

int TaxAdjustmentCriteria::TakeAccepted() {
  runtime::Window& w = Window();
  int field = w.Field();
  // While the window accepts all its fields at once, the lookup buttons are passed over, as
  // otherwise the pass would open the supplier lookup by itself.
  if (!w.AcceptAll()) {
    if (field == w.Equate("?CALLLOOKUP") || field == w.Equate("?CALLLOOKUP:2")) {
      bool first = field == w.Equate("?CALLLOOKUP");
      Update();
      // A chosen supplier goes through the same test as a typed one; a cancelled lookup leaves the
      // field unchanged.
      if (LookUpSupplier(first ? supplier1_ : supplier2_)) {
        w.Display();
        return first ? CheckSupplier(supplier1_, supplier2_, "?SUPP1")
                     : CheckSupplier(supplier2_, supplier1_, "?SUPP2");
      }
      return kBenign;
    }
  }
  int result = DialogWindow::TakeAccepted();
  // The field checks run only for a single accepted field, and only if the base handling neither
  // objected nor closed the window. The field number was taken beforehand, so the checks do not
  // depend on what the base handling does to it.
  if (result != kBenign || w.AcceptAll() || !w.IsOpen()) return result;
  if (field == w.Equate("?DATE1")) return CheckDate(date1_, "?DATE1", true, true);
  if (field == w.Equate("?DATE2")) return CheckDate(date2_, "?DATE2", ToDateWithinPeriod(), false);
  if (field == w.Equate("?SUPP1")) return CheckSupplier(supplier1_, supplier2_, "?SUPP1");
  if (field == w.Equate("?SUPP2")) return CheckSupplier(supplier2_, supplier1_, "?SUPP2");
  return result;
}

// Tests one date against the period, when asked to, and then against the other date. With a period
// of 1 to 31 March, 5 April is refused; with From on the 20th, a To date of the 10th is refused.
// The date just entered is the one cleared, never its partner, and an empty partner skips the
// comparison. If the period test is wanted but the period cannot be read, the date is accepted
// without either test.
int TaxAdjustmentCriteria::CheckDate(core::DATE& date, const char* control, bool periodTest,
                                     bool isFrom) {
  auto refuse = [&](const std::string& message) {
    runtime::Message(message, "Warning", runtime::icon::kHand);
    date = core::Date();
    Window().Display();
    return Refuse(control);
  };
  if (periodTest) {
    if (!ReadPeriod()) return kBenign;
    const quarn::PXPeriod& period = quarn::PXP();
    if (date > period.EndDate || date < period.StartDate)
      return refuse("Date must be between " + Shown(period.StartDate) + " and " +
                    Shown(period.EndDate) + " for this period");
  }
  if (isFrom && !date2_.IsEmpty() && date1_ > date2_)
    return refuse("From Date must be less than or equal with To Date");
  if (!isFrom && !date1_.IsEmpty() && date1_ > date2_)
    return refuse("To Date must be greater than or equal with From Date");
  return kBenign;
}

// Passes the present supplier to the lookup in APS4 and takes the choice back from the same
// record. The request must be set just before the call, and the field is written only when the
// lookup reports completion.
bool TaxAdjustmentCriteria::LookUpSupplier(core::CSTRING<11>& supplier) {
  quarn::APS4().SuppID = supplier.View();
  runtime::GlobalRequest() = runtime::kSelectRecord;
  SELECTSUPPLIER_AP();
  if (runtime::GlobalResponse() != runtime::kRequestCompleted) return false;
  supplier = quarn::APS4().SuppID.View();
  return true;
}

// Accepts a supplier that exists, is not blocked for AP and, where the twin uses the range,
// belongs to a group within it, both bounds included. An unknown ID first opens the lookup;
// cancelling that returns to the field with the typed text still there, while an unusable supplier
// is cleared.
int TaxAdjustmentCriteria::CheckSupplier(core::CSTRING<11>& supplier, core::CSTRING<11>& other,
                                         const char* control) {
  classlib::FileManager& suppliers = classlib::FileManager::ForFile("APSUPPLIER");
  auto read = [&] {
    quarn::APS4().SuppID = supplier.View();
    return ReadByKey(suppliers, "APS4:KEY1") == classlib::kNoError;
  };
  if (!supplier.IsBlank() && !read()) {
    if (!LookUpSupplier(supplier)) return Refuse(control);
  }
  const quarn::APSupplier& found = quarn::APS4();
  // The supplier is read again because the lookup may have replaced the ID, and the block and
  // group tests need the record of the final choice.
  bool usable = read() && found.BlockAP_ == 0 &&
                (!UsesSupplierRange() ||
                 (found.GroupA_ID >= Glo_FromSuppGroup() && found.GroupA_ID <= Glo_ToSuppGroup()));
  if (!usable) {
    supplier = "";
    Window().Display();
    return Refuse(control);
  }
  // An empty other end takes the same supplier, so entering S001 in one field alone gives the
  // range S001 to S001.
  if (other.IsBlank()) other = supplier.View();
  Window().Display();
  return kBenign;
}

// Tests in a fixed order and stops at the first empty field, which receives the focus.
int TaxAdjustmentCriteria::CheckValues() {
  if (date1_.IsEmpty()) return Refuse("?DATE1");
  if (date2_.IsEmpty()) return Refuse("?DATE2");
  if (type1_.IsBlank()) return Refuse("?TYPE1");
  if (type2_.IsBlank()) return Refuse("?TYPE2");
  if (supplier1_.IsBlank()) return Refuse("?SUPP1");
  if (supplier2_.IsBlank()) return Refuse("?SUPP2");
  return kBenign;
}

// Without a session number nothing is filled and no list opens. The arguments follow the order the
// filling routine expects, and the returns flag is reduced to 1 or 0, so any value other than 1
// counts as no.
void TaxAdjustmentCriteria::DoWork() {
  core::LONG session = quarn::SessionNumbers::DrawRandom(kWorkTable);
  if (session == 0) return;
  quarn::SendStatement(quarn::SqlCall(FillingRoutine())
                           .Number(static_cast<long long>(session))
                           .Text(core::Clip(quarn::GLO_CurrentSiteID().View()))
                           .Text(core::Clip(quarn::GLO_CurrentEntityID().View()))
                           .Number(static_cast<long long>(quarn::GLO_CurrentPeriod()))
                           .Date(date1_)
                           .Date(date2_)
                           .Text(core::Clip(type1_.View()))
                           .Text(core::Clip(type2_.View()))
                           .Text(core::Clip(supplier1_.View()))
                           .Text(core::Clip(supplier2_.View()))
                           .Number(static_cast<long long>(withReturns_ == 1 ? 1 : 0))
                           .LoginAsHeld()
                           .Str());
  RunList(session);
  // RunList returns only when the list has closed, so its rows are no longer needed. They are
  // deleted before the number is released; otherwise a new run could draw the number and find old
  // rows under it.
  quarn::SendStatement("Delete from DBA.APInvoiceToProcess where SessionID=" +
                       std::to_string(session));
  quarn::SessionNumbers::Release(kWorkTable, session);
}

}  // namespace torva
