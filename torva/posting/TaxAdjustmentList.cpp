/*
 * Shows the rows of one session and keeps their marks in the database rather than in memory. Each
 * marking action sends an update through Mark, which recounts the marked rows and enables or
 * disables the creation button; the list is then reloaded to show the new marks. The creation
 * button passes the session and the count to the derived class and then posts the closing of the
 * window. The session number ties the list, the count and the updates to the same rows.
 */
#include "torva/posting/TaxAdjustmentList.h"

#include "platform/core/SqlText.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/AP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/Window.h"
#include "torva/frame/MarkedRowsBrowse.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using quarn::ColumnUse;

constexpr const char* kList = "?List";
// The mark is the first queue field, its icon number the second, the invoice number the
// third.
constexpr size_t kNumberField = 3;

}  // namespace

// The order of the columns matters beyond the display. API:TrNo is the second column but the third
// queue field, since the icon of the first column takes a field of its own. A column put before
// it, or an icon added there, means changing both kNumberField and the sort column set in
// OpenedList. The filter admits no rows until SetUpOf supplies the session.
ListProfile TaxAdjustmentListProfile(std::string_view procedure, std::string_view resource) {
  return {.procedure = procedure,
          .resource = resource,
          .files = {"DUMMYTOTALS"},
          .browses = {{.file = "APINVOICETOPROCESS",
                       .alias = "API",
                       .list = kList,
                       .columns = {{.field = "API:Selected", .icon = true},
                                   {.field = "API:TrNo"},
                                   {.field = "API:SuppID"},
                                   {.field = "API:TOP_ID"},
                                   {.field = "API:currentyid"},
                                   {.field = "API:taxable"},
                                   {.field = "API:tax"},
                                   {.field = "API:netamt"},
                                   {.field = "API:Transcode"},
                                   {.field = "API:Taxcalc"},
                                   {.field = "API:SessionID", .use = ColumnUse::Read},
                                   {.field = "API:SiteID", .use = ColumnUse::Read},
                                   {.field = "API:Sys", .use = ColumnUse::Read}},
                       .globalFilter = quarn::kNoRows,
                       .buttons = {.close = "?EXIT"}}},
          .sortChoices = {{"Invoice No", "API:TrNo"},
                          {"Supplier ID", "API:SuppID"},
                          {"TOP ID", "API:TOP_ID"},
                          {"Ccy", "API:currentyid"},
                          {"Taxable", "API:taxable"},
                          {"Tax Amount", "API:tax"},
                          {"Net Amount", "API:netamt"},
                          {"TC", "API:Transcode"},
                          {"Tax Calculation", "API:Taxcalc"}}};
}

// The count is bound under the name the window uses for it, so the Display call in Count is enough
// to show a new value.
TaxAdjustmentList::TaxAdjustmentList(const ListProfile& profile, runtime::Window& window,
                                     core::LONG session)
    : ListWindow(profile, window), session_(session) {
  window.Bind("LOC:TOT_INV", marked_);
}

std::unique_ptr<quarn::QRBSQL1> TaxAdjustmentList::MakeBrowse(size_t) {
  return std::make_unique<MarkedRowsBrowse>();
}

// The profile is a shared constant and cannot hold a session, so the filter is replaced here for
// each window. Session 512 gives API."SessionID" = 512.
quarn::BrowseSetUp TaxAdjustmentList::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
  setUp.globalFilter = "API.\"SessionID\" = " + std::to_string(session_);
  return setUp;
}

int TaxAdjustmentList::OpenedList() {
  runtime::Window& w = Window();
  w[kList].SetIconName(1, "~yes3.ico");
  w[kList].Alert(runtime::key::kMouseLeft2);
  Browse().SetSortColumn(2);  // by invoice number, so that a mark keeps the row in place
  Count();
  return kBenign;
}

// Counts in the database, so marks on rows that the list has not loaded are included. With no
// marks the creation button is disabled, and RunCreation cannot be started from it on an empty
// selection.
void TaxAdjustmentList::Count() {
  marked_ = static_cast<core::SHORT>(
      quarn::QueryCount("select count(*) from DBA.APInvoicetoProcess where SessionID=" +
                        std::to_string(session_) + " and Selected=1"));
  runtime::Window& w = Window();
  w[CreateButton()].SetDisabled(marked_ == 0);
  w.Display();
}

// Every change of a mark goes through here, so the count and the button follow the update. The
// list itself is not reloaded; the callers do that in the way that suits them.
void TaxAdjustmentList::Mark(const std::string& statement) {
  quarn::SendStatement(statement);
  Count();
}

int TaxAdjustmentList::TakeEvent() {
  runtime::Window& w = Window();
  if (w.Event() == runtime::event::kAlertKey && w.Field() == Control(kList) &&
      w.Keycode() == runtime::key::kMouseLeft2) {
    size_t row = Browse().Selected();
    // Row 0 means that no row is selected, and the double click is then used up without effect.
    if (row != 0) {
      // The database flips each row of the invoice from its own present mark, so the mark shown in
      // the list, which may be out of date, plays no part.
      Mark("update DBA.APInvoiceToProcess set Selected=(if Selected=0 then 1 else 0 endif) "
           "where Trno='" +
           core::SqlEscape(Browse().Queue()->Field(row, kNumberField).AsText()) +
           "' and SessionID=" +
           std::to_string(session_));
      // Reloading loses the selection, so the same row position is selected again.
      Browse().ResetQueue();
      Browse().SelectRow(row);
    }
    return kBenign;
  }
  return ListWindow::TakeEvent();
}

// Handles its own three buttons before the base class and answers kNotify for them, so that their
// handling ends here.
int TaxAdjustmentList::TakeAcceptedFirst() {
  runtime::Window& w = Window();
  int field = w.Field();
  std::string session = std::to_string(session_);
  if (field == Control("?SELECTALL")) {
    // Only rows whose mark really changes are updated, and the session condition keeps other
    // sessions' marks untouched.
    Mark("update DBA.APInvoiceToProcess set Selected=1 where SessionID=" + session +
         " and Selected=0");
    Reset(true);
    return classlib::level::kNotify;
  }
  if (field == Control("?DESELECTALL")) {
    Mark("update DBA.APInvoiceToProcess set Selected=0 where SessionID=" + session +
         " and Selected=1");
    Reset(true);
    return classlib::level::kNotify;
  }
  if (field == Control(CreateButton())) {
    Update();
    // The marks are already stored, so the dialog needs only the session and the count. The close
    // is posted rather than done at once, so this handler can finish first.
    RunCreation(session_, marked_);
    w.Post(runtime::event::kCloseWindow);
    return classlib::level::kNotify;
  }
  return ListWindow::TakeAcceptedFirst();
}

}  // namespace torva
