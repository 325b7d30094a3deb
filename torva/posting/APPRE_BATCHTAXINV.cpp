// APPRE_BATCHTAXINV: gives a batch of purchase invoices one tax-invoice number, date,
// submit date and tax rate period. The user narrows the invoices by date range within the
// current period, supplier and rate period; Process has the database gather them into
// the window's session (and then the criteria stay fixed), the user marks the ones the
// tax invoice covers and types its data, and Update has the database write it into them.
// The window closes when no invoice is left in its session, and its session's rows go
// with it.

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/Picture.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/WindowCounts.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/lookups/PickerWindows.h"
#include "torva/posting/BatchTaxSession.h"
#include "torva/posting/TaxWindows.h"
#include "torva/settings/SupplierGroups.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::ColumnUse;

constexpr const char* kList = "?List";
// The two marks are queue fields 1 and 3, each with its icon number after it; the site is
// field 6 and the invoice's Sys, kept after the shown columns, field 14.
constexpr size_t kSelectedField = 1, kApprovedField = 3, kSiteField = 6, kSysField = 14;

// The column order fixes three things elsewhere: the queue positions above, the sort column and
// the amount's picture column set in OpenedList. The kNoRows filter is a placeholder that SetUpOf
// replaces with the session filter. SessionID and Sys are hidden but stay in the queue, and Sys is
// needed to address a row when it is marked.
const ListProfile kProfile{
    .procedure = "APPre_BatchTaxInv",
    .resource = "torva$torva192",
    .rights = {.key = "APPre_BatchTaxInv"},
    .files = {"DUMMYTOTALS", "APSUPPLIER", "PXPERIOD", "PXENTITY", "PXSITE", "RPTRANSHDR"},
    .browses = {{.file = "TEMP_APBATCHTAXINVNO",
                 .alias = "TAPB",
                 .list = kList,
                 .columns = {{.field = "TAPB:Selected", .icon = true},
                             {.field = "RPT:Approved", .icon = true},
                             {.field = "TAPB:EntityID"},
                             {.field = "TAPB:SiteID", .key = "TAPB:PK"},
                             {.field = "TAPB:TRDate"},
                             {.field = "TAPB:TRNo"},
                             {.field = "TAPB:TRManualRef"},
                             {.field = "TAPB:TRManualRef2"},
                             {.field = "TAPB:CurrencyID"},
                             {.field = "TAPB:NetAmt"},
                             {.field = "TAPB:SessionID", .use = ColumnUse::Hidden},
                             {.field = "TAPB:Sys", .use = ColumnUse::Hidden}},
                 .joins = {{.key = "RPT:PK", .alias = "RPT",
                            .linkingFields = {"TAPB:SiteID", "TAPB:Sys"}}},
                 .globalFilter = quarn::kNoRows,
                 .buttons = {.close = "?Exit"}}},
};

// Marked rows and approved invoices show the tick.
class MarkedInvoices : public quarn::QRBSQL1 {
 public:
  // The base call must come first, because it fills the mark fields that are read here. The icon
  // number goes into the field after its mark, so field 1 sets field 2 and field 3 sets field 4.
  // Icon 1 is the tick registered in OpenedList, and 0 is written for an unmarked row.
  void UpdateQueue(size_t position) override {
    QRBSQL1::UpdateQueue(position);
    for (size_t field : {kSelectedField, kApprovedField}) {
      bool ticked = !Queue()->Field(position, field).AsNumber().IsZero();
      Queue()->SetField(position, field + 1, core::Value(ticked ? 1 : 0));
    }
  }
};

std::string Shown(core::Date date) {
  return core::Format(date, "@d6-");
}

class BatchTaxInvoiceWindow : public ListWindow {
 public:
  BatchTaxInvoiceWindow(const ListProfile& profile, runtime::Window& window)
      : ListWindow(profile, window) {
    // The names given to Bind tie the window's fields to these members. Code that changes a member
    // has to call Display for the screen to follow, and a button action calls Update first to
    // bring typed text into the members.
    window.Bind("LOC:FROMDATE", fromDate_);
    window.Bind("LOC:TODATE", toDate_);
    window.Bind("LOC:SUPPID", supplier_);
    window.Bind("LOC:SUPPNAME", supplierName_);
    window.Bind("LOC:XRPERIOD", ratePeriod_);
    window.Bind("LOC:XRTYPE", rateType_);
    window.Bind("LOC:XRPERDATE1", rateFrom_);
    window.Bind("LOC:XRPERDATE2", rateTo_);
    window.Bind("LOC:SITEID", site_);
    window.Bind("LOC:SITEDESC", siteDescription_);
    window.Bind("LOC:ENTITYID", entity_);
    window.Bind("LOC:ENTITYDESC", entityDescription_);
    window.Bind("LOC:TOTINV", marked_);
    window.Bind("LOC:TAXINVOICEDATE", taxInvoiceDate_);
    window.Bind("LOC:XRPERIODTAX", taxRatePeriod_);
    window.Bind("LOC:TAXSUBMITDATE", submitDate_);
    window.Bind("LOC:TAXINVOICENO", taxInvoiceNo_);
  }

  int TakeEvent() override {
    runtime::Window& w = Window();
    // A double click toggles the mark of the selected row. It is handled here and not passed to
    // the base class, and with no row selected it does nothing.
    if (w.Event() == runtime::event::kAlertKey && w.Field() == Control(kList) &&
        w.Keycode() == runtime::key::kMouseLeft2) {
      if (size_t row = Browse().Selected(); row != 0) {
        runtime::QueueBase& rows = *Browse().Queue();
        // The toggle is computed in the database, so a row with Selected=1 becomes 0 and one with
        // 0 becomes 1, whatever the list last displayed. SiteID and Sys together name the invoice,
        // and SessionID keeps the change inside this window's rows.
        Mark("update DBA.Temp_APBatchTaxInvNo set Selected=(if Selected=0 then 1 else 0 endif) "
             "where SiteID='" +
             core::SqlEscape(rows.Field(row, kSiteField).AsText()) + "' and Sys=" +
             std::to_string(rows.Field(row, kSysField).AsNumber().ToInteger()) +
             " and SessionID=" + std::to_string(session_));
      }
      return kBenign;
    }
    return ListWindow::TakeEvent();
  }

  int Kill() override {
    // Session 0 means none was reserved, so there is nothing to delete. Setting it back to 0
    // afterwards keeps a repeated Kill from sending the delete again.
    if (session_ != 0) {
      quarn::SendStatement("delete DBA.Temp_APBatchTaxInvNo where SessionID=" +
                               std::to_string(session_),
                           quarn::SqlFailure::Untitled());
      session_ = 0;
    }
    // The window counts are released only if OpenedList set them, so a window that failed to open
    // does not clear counts it did not set.
    if (counted_) {
      quarn::SETCOUNTWINDOW(0);
      quarn::SETCOUNTWINDOW3(0);
      counted_ = false;
    }
    return ListWindow::Kill();
  }

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t) override {
    return std::make_unique<MarkedInvoices>();
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    // The filter is built from the session number at the moment of the call, so the browse must be
    // set up again once the session is known. Rows with Sys 0 are left out here and in the counts
    // below, so that the list and the totals agree.
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter =
        "TAPB.\"SessionID\"=" + std::to_string(session_) + " and TAPB.\"Sys\" <> 0";
    return setUp;
  }

  int OpenedList() override {
    runtime::Window& w = Window();
    quarn::SETCOUNTWINDOW(1);
    quarn::SETCOUNTWINDOW3(1);
    // Set straight after the two counts so that Kill knows it has to undo them.
    counted_ = true;
    // TakeSupplier compares a supplier's group with the range loaded here, so this has to run
    // before a supplier can be entered.
    LoadSupplierGroups();
    if (ReadPeriod()) {
      // The previous dates start equal to the shown ones, so a first refused entry falls back to
      // the period's own bounds.
      fromDate_ = previousFrom_ = quarn::PXP().StartDate;
      toDate_ = previousTo_ = quarn::PXP().EndDate;
    }
    entity_ = quarn::GLO_CurrentEntityID().View();
    quarn::PXE().EntityID = entity_.View();
    if (ReadByKey(classlib::FileManager::ForFile("PXENTITY"), "PXE:KEY1") == classlib::kNoError)
      entityDescription_ = quarn::PXE().Description.View();
    site_ = quarn::GLO_CurrentSiteID().View();
    quarn::PXS1().SiteID = site_.View();
    if (ReadByKey(classlib::FileManager::ForFile("PXSITE"), "PXS1:KEY1") == classlib::kNoError)
      siteDescription_.AssignCut(quarn::PXS1().Description.View());
    w[kList].SetIconName(1, "~yes3.ico");
    w[kList].Alert(runtime::key::kMouseLeft2);
    Browse().SetSortColumn(6);  // by invoice number, so that a mark keeps the row in place
    // Column 10 of the list is NetAmt. List columns are counted without the icon fields, so this
    // is not the queue position, which is 12.
    w[kList].SetColumnPicture(10, quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2");
    // The order matters: the session must be reserved before SetUpAgain, which makes the browse
    // take a filter with the real number in place of 0.
    session_ = ReserveBatchTaxSession(site_.View());
    SetUpAgain(0);
    w["?XRButton"].SetDisabled(fromDate_.IsEmpty() || toDate_.IsEmpty());
    w["?TaxRateButton"].SetDisabled(true);
    w["?UpdateTaxInv"].SetDisabled(true);
    w.Display();
    return kBenign;
  }

  int TakeAcceptedFirst() override {
    runtime::Window& w = Window();
    int field = w.Field();
    // In an accept-all pass the controls are gone through without the user pressing them, so the
    // buttons below must not run their actions then.
    if (w.AcceptAll()) return ListWindow::TakeAcceptedFirst();
    // Update copies what is on the screen into the bound members before the action reads them, and
    // Display shows what the action changed. The kNotify result marks the event as dealt with
    // here.
    auto handled = [&](auto action) {
      Update();
      action();
      w.Display();
      return kNotify;
    };
    if (field == Control("?SuppButton")) return handled([this] { ChooseSupplier(); });
    if (field == Control("?XRButton")) return handled([this] { ChooseRatePeriod(); });
    if (field == Control("?TaxRateButton")) return handled([this] { ChooseTaxRatePeriod(); });
    if (field == Control("?Process")) return handled([this] { Process(); });
    if (field == Control("?UpdateTaxInv")) return handled([this] { UpdateTaxInvoice(); });
    if (field == Control("?SELECTALL")) {
      return handled([this] {
        // The test on Selected limits the update to rows that really change.
        Mark("update DBA.Temp_APBatchTaxInvNo set Selected=1 where SessionID=" +
             std::to_string(session_) + " and Selected=0");
      });
    }
    if (field == Control("?DESELECTALL")) {
      return handled([this] {
        Mark("update DBA.Temp_APBatchTaxInvNo set Selected=0 where SessionID=" +
             std::to_string(session_) + " and Selected=1");
      });
    }
    return ListWindow::TakeAcceptedFirst();
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    int result = ListWindow::TakeAccepted();
    // The entry is checked only after the base class has accepted it. An accept-all pass is
    // skipped, and so is a window that the base call has closed.
    if (result != kBenign || w.AcceptAll() || !w.IsOpen()) return result;
    if (field == Control("?LOC:FROMDATE")) return TakeDate(fromDate_, previousFrom_, true);
    if (field == Control("?LOC:TODATE")) return TakeDate(toDate_, previousTo_, false);
    if (field == Control("?LOC:SUPPID")) return TakeSupplier(true);
    if (field == Control("?LOC:TAXINVOICEDATE")) return TakeTaxInvoiceDate();
    return result;
  }

 private:
  // Leaves the period in the shared PXP record, from which the callers take StartDate and EndDate.
  // They may use those only when this returns true.
  bool ReadPeriod() {
    quarn::PXPeriod& period = quarn::PXP();
    records::ClearRecord(period);
    period.PeriodID = quarn::GLO_CurrentPeriod();
    return ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") == classlib::kNoError;
  }

  void Count() {
    // Recounts in the database instead of keeping a running total, then sets the tax controls to
    // match. With nothing marked they are disabled, and the rate button also needs a tax invoice
    // date, because its lookup is made for that date.
    marked_ = quarn::QueryCount("select  Count(*) from  DBA.Temp_APBatchTaxInvNo where SessionID=" +
                                    std::to_string(session_) + " and Selected=1 and Sys <> 0",
                                quarn::SqlFailure::Stop());
    runtime::Window& w = Window();
    w["?TaxGroup"].SetDisabled(marked_ == 0);
    w["?UpdateTaxInv"].SetDisabled(marked_ == 0);
    w["?TaxRateButton"].SetDisabled(marked_ == 0 || taxInvoiceDate_.IsEmpty());
    w.Display();
  }

  void Mark(const std::string& statement) {
    // The order is change, re-read, count: the list and the total both come from the rows the
    // statement has just altered.
    quarn::SendStatement(statement);
    Reset(true);
    Count();
  }

  // Puts the cursor back on the control that needs attention. Process and UpdateTaxInvoice drop
  // the result, since they need only the move.
  int Refuse(const char* control) {
    Window().Select(Window().Equate(control));
    return kNotify;
  }

  // The date parameter refers to fromDate_ or toDate_ itself, so the order test below already sees
  // the new value. The period test comes first; for a period of 1 to 31 May, a From date of 2 June
  // gets the period message even if To is 20 May.
  int TakeDate(core::DATE& date, core::DATE& previous, bool isFrom) {
    const char* control = isFrom ? "?LOC:FROMDATE" : "?LOC:TODATE";
    // An unchanged or empty date is not tested, and neither is one typed while the period cannot
    // be read.
    if (date != previous && !date.IsEmpty() && ReadPeriod()) {
      const quarn::PXPeriod& period = quarn::PXP();
      std::string refusal;
      if (date < period.StartDate || date > period.EndDate) {
        refusal = std::string(isFrom ? "From" : "To") + " date must be within " +
                  Shown(period.StartDate) + " and " + Shown(period.EndDate) + " for this period.";
      } else if (!fromDate_.IsEmpty() && !toDate_.IsEmpty() && toDate_ < fromDate_) {
        refusal = "To Date must be greater than or equal with From Date!";
      }
      if (!refusal.empty()) {
        runtime::Message(refusal, "Warning", runtime::icon::kHand);
        date = previous;
        Window().Display();
        return Refuse(control);
      }
    }
    // An accepted date drops the chosen rate period, because that was picked for the earlier
    // range. Process then refuses to run until a new one is chosen.
    previous = date;
    ratePeriod_ = 0;
    rateType_ = "";
    rateFrom_ = core::Date();
    rateTo_ = core::Date();
    Window()["?XRButton"].SetDisabled(fromDate_.IsEmpty() || toDate_.IsEmpty());
    Window().Display();
    return kBenign;
  }

  // A cancelled lookup leaves the supplier as it was. A chosen one goes through the same checks as
  // a typed one, but with typed false, so the lookup does not open a second time.
  void ChooseSupplier() {
    quarn::APS4().SuppID = supplier_.View();
    runtime::GlobalRequest() = runtime::kSelectRecord;
    SELECTSUPPLIER_AP();
    if (runtime::GlobalResponse() != runtime::kRequestCompleted) return;
    supplier_ = quarn::APS4().SuppID.View();
    TakeSupplier(false);
  }

  // A supplier must exist, be free of the AP block and lie in the supplier-group range.
  int TakeSupplier(bool typed) {
    classlib::FileManager& suppliers = classlib::FileManager::ForFile("APSUPPLIER");
    auto read = [&] {
      quarn::APS4().SuppID = supplier_.View();
      return ReadByKey(suppliers, "APS4:KEY1") == classlib::kNoError;
    };
    // An unknown typed code opens the lookup instead of being refused at once. If the user cancels
    // it, the typed text stays and the cursor returns to the field.
    if (typed && !supplier_.IsBlank() && !read()) {
      quarn::APS4().SuppID = supplier_.View();
      runtime::GlobalRequest() = runtime::kSelectRecord;
      SELECTSUPPLIER_AP();
      if (runtime::GlobalResponse() != runtime::kRequestCompleted) return Refuse("?LOC:SUPPID");
      supplier_ = quarn::APS4().SuppID.View();
    }
    const quarn::APSupplier& found = quarn::APS4();
    // The read must stay first in this condition: it fills the record that found refers to, and
    // the tests after it look at that record. Both ends of the group range are allowed. A blank
    // supplier also comes through here, without the lookup.
    if (!read() || found.BlockAP_ != 0 || found.GroupA_ID < Glo_FromSuppGroup() ||
        found.GroupA_ID > Glo_ToSuppGroup()) {
      supplier_ = "";
      supplierName_ = "";
      Window().Display();
      return Refuse("?LOC:SUPPID");
    }
    supplierName_.AssignCut(found.SuppName.View());
    Window().Display();
    return kBenign;
  }

  void ChooseRatePeriod() {
    runtime::GlobalRequest() = runtime::kSelectRecord;
    SELECTXRPERIOD_DATERANGE(fromDate_, toDate_);
    if (runtime::GlobalResponse() != runtime::kRequestCompleted) return;
    ratePeriod_ = quarn::PXX3().XRPeriod;
    rateType_ = quarn::PXX3().XRType.View();
    rateFrom_ = quarn::PXX3().Date1;
    rateTo_ = quarn::PXX3().Date2;
  }

  void ChooseTaxRatePeriod() {
    runtime::GlobalRequest() = runtime::kSelectRecord;
    // The tax invoice date is passed as both ends, which makes the range a single day.
    SELECTXRPERIOD_DATERANGE(taxInvoiceDate_, taxInvoiceDate_);
    if (runtime::GlobalResponse() == runtime::kRequestCompleted)
      taxRatePeriod_ = quarn::PXX3().XRPeriod;
  }

  void Process() {
    if (fromDate_.IsEmpty()) return void(Refuse("?LOC:FROMDATE"));
    if (toDate_.IsEmpty()) return void(Refuse("?LOC:TODATE"));
    if (supplier_.IsBlank()) return void(Refuse("?LOC:SUPPID"));
    if (ratePeriod_ == 0) return void(Refuse("?XRButton"));
    // The arguments are added in the order the database function receives them, so they must not
    // be rearranged. The result is used as the number of invoices gathered, and 0 leaves the
    // criteria open for another try.
    core::LONG gathered = static_cast<core::LONG>(
        quarn::QueryNumber(quarn::SqlCall("select DBA.AP_TaxInvToProcess")
                               .Number(static_cast<long long>(session_))
                               .Text(site_.View())
                               .Text(entity_.View())
                               .Date(fromDate_)
                               .Date(toDate_)
                               .Text(supplier_.View())
                               .Number(static_cast<long long>(ratePeriod_))
                               .Str(),
                           quarn::SqlFailure::Untitled())
            .ToInteger());
    runtime::Window& w = Window();
    if (gathered == 0) {
      taxDateLimit_ = core::Date();
      runtime::Message("No Purchase Invoice will be proceed!", "Warning", runtime::icon::kAsterisk);
    } else {
      // The rows now in the session belong to these criteria, so the criteria and Process itself
      // are locked. Running it again would gather into the same session.
      for (const char* control : {"?LOC:FROMDATE", "?LOC:TODATE", "?LOC:SUPPID", "?SuppButton",
                                  "?LOC:XRPERIOD", "?XRButton", "?Process"})
        w[control].SetDisabled(true);
      std::string to = "'" + toDate_.ToIso() + "'";
      // The limit is the last day of the month after the To date's month. A To date of 2024-01-15
      // plus two months is in March, which gives 2024-3-1, and one day less is 2024-02-29.
      taxDateLimit_ = quarn::QueryDate(
          "select date(dateadd(day,-1,years(dateadd(month,2," + to + ")) || '-' || "
          "month(dateadd(month,2," + to + ")) || '-1'))",
          quarn::SqlFailure::Stop());
    }
    Reset(true);
    Count();
  }

  int TakeTaxInvoiceDate() {
    // Leaving the date unchanged keeps the tax rate period already chosen. A changed date clears
    // it, since the rate period was looked up for the old date.
    if (taxInvoiceDate_ == previousTaxDate_) return kBenign;
    if (taxInvoiceDate_ > taxDateLimit_) {
      runtime::Message("Tax Invoice Date must be lower than or equal with " + Shown(taxDateLimit_),
                       "Warning", runtime::icon::kHand);
      taxInvoiceDate_ = previousTaxDate_;
      Window().Display();
      return Refuse("?LOC:TAXINVOICEDATE");
    }
    previousTaxDate_ = taxInvoiceDate_;
    taxRatePeriod_ = 0;
    Window()["?TaxRateButton"].SetDisabled(taxInvoiceDate_.IsEmpty());
    Window().Display();
    return kBenign;
  }

  void UpdateTaxInvoice() {
    if (taxInvoiceNo_.IsBlank()) return void(Refuse("?LOC:TAXINVOICENO"));
    if (taxInvoiceDate_.IsEmpty()) return void(Refuse("?LOC:TAXINVOICEDATE"));
    if (taxRatePeriod_ == 0) return void(Refuse("?TaxRateButton"));
    // The day number serves only to tell whether a submit date was given. An empty date gives '0'
    // = '0' and the SQL passes null; a filled one compares a nonzero number with '0' and passes
    // the ISO date.
    std::string submitted = submitDate_.IsEmpty() ? "0" : std::to_string(submitDate_.DayNumber());
    std::string call =
        "select DBA.AP_ProcessBatchTaxInvNo(" + std::to_string(session_) + ",'" +
        core::SqlEscape(taxInvoiceNo_.View()) + "','" + taxInvoiceDate_.ToIso() + "',(if '" +
        submitted + "' = '0' then null else '" + (submitDate_.IsEmpty() ? "" : submitDate_.ToIso()) +
        "' endif)," + std::to_string(taxRatePeriod_) + ",'" +
        core::SqlEscape(core::Clip(quarn::GLO_CurrentLogin().View())) + "')";
    long long updated = quarn::QueryNumber(call, quarn::SqlFailure::Untitled()).ToInteger();
    runtime::Message(std::to_string(updated) + " invoice(s) updated successfully.",
                     "Update Tax Invoice", runtime::icon::kAsterisk);
    if (updated != 0) {
      taxInvoiceNo_ = "";
      // The previous date is cleared as well; otherwise typing the same date for the next tax
      // invoice would count as unchanged and leave the rate button disabled.
      taxInvoiceDate_ = previousTaxDate_ = core::Date();
      submitDate_ = core::Date();
      taxRatePeriod_ = 0;
    }
    // Counts what remains in the session, marked or not. At 0 the window is closed through a
    // posted event; otherwise the list is read again for a further tax invoice.
    core::LONG left = quarn::QueryCount("select  Count() from  DBA.Temp_APBatchTaxInvNo where "
                                        "SessionID=" + std::to_string(session_) + " and Sys <> 0",
                                        quarn::SqlFailure::Untitled());
    if (left == 0) {
      Window().Post(runtime::event::kCloseWindow);
      return;
    }
    Reset(true);
    Count();
  }

  // 0 until OpenedList reserves one. It ties this window's rows in the temporary table together,
  // and Kill deletes by it.
  core::LONG session_ = 0;
  bool counted_ = false;
  // The previous values are the last accepted dates, restored when a new entry is refused.
  core::DATE fromDate_, toDate_, previousFrom_, previousTo_;
  core::CSTRING<11> supplier_;
  core::CSTRING<51> supplierName_;
  // 0 means not chosen yet, which Process refuses.
  core::LONG ratePeriod_ = 0;
  core::STRING<5> rateType_;
  core::DATE rateFrom_, rateTo_;
  core::CSTRING<11> site_;
  core::STRING<26> siteDescription_;
  core::CSTRING<11> entity_;
  core::CSTRING<51> entityDescription_;
  core::LONG marked_ = 0;
  // Process sets taxDateLimit_ and TakeTaxInvoiceDate tests against it, so the limit is meaningful
  // only once invoices have been gathered.
  core::DATE taxInvoiceDate_, previousTaxDate_, submitDate_, taxDateLimit_;
  core::LONG taxRatePeriod_ = 0;
  core::CSTRING<51> taxInvoiceNo_;
};

// Constructing this object does the registration, so it must stay although no other code here
// refers to it.
const ExportRegistration kExport("APPRE_BATCHTAXINV", "()", &ExportedWindow<&APPRE_BATCHTAXINV>);

}  // namespace

void APPRE_BATCHTAXINV() {
  classlib::RunWindow<BatchTaxInvoiceWindow>(kProfile);
}

}  // namespace torva
