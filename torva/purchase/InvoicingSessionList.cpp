/*
 * Runs the list over one session: marks are changed in the database, then the totals are queried
 * and the rows shown again from there. The bound count and net feed the window, and the count also
 * decides whether the creation button is enabled. Creation passes through the process's own
 * refusal, a count of the groups among the marked rows and the process's database function, in
 * that order. Its boolean result says whether the window closes, not whether documents were made.
 */
#include "torva/purchase/InvoicingSessionList.h"

#include "platform/core/Text.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/MessageBox.h"
#include "server/PassThrough.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

// The control that the browse fills and whose double click is alerted.
constexpr const char* kList = "?List";
// The document's number is queue field 3, after the mark and its icon.
constexpr size_t kNumberField = 3;

}  // namespace

// API:TrNo must remain the first shown column, because the double click takes the document number
// from queue field 3.
ListProfile SessionListProfile(std::string_view procedure, std::string_view resource) {
  return ListProfile{
      .procedure = procedure,
      .resource = resource,
      .files = {"DUMMYTOTALS"},
      .browses = {SessionRowsBrowse(kList,
                                    {{.field = "API:TrNo", .key = "API:TrNo_"},
                                     {.field = "INT4:TrManualRef"},
                                     {.field = "API:ProjectID"},
                                     {.field = "API:TOP_ID"},
                                     {.field = "API:currentyid"},
                                     {.field = "API:netamt"},
                                     {.field = "API:tax"},
                                     {.field = "API:taxable"}},
                                    quarn::BrowseLocator{}, "?EXIT")},
      .sortChoices = {{"No", "API:TrNo"},
                      {"Manual Ref", "INT4:TrManualRef"},
                      {"Project ID", "API:ProjectID"},
                      {"TOP ID", "API:TOP_ID"},
                      {"Ccy", "API:currentyid"},
                      {"Net Amount", "API:netamt"},
                      {"Tax Amount", "API:tax"},
                      {"Taxable", "API:taxable"}},
  };
}

// The window is bound to the members themselves, so a new total appears once they are set and the
// window is displayed.
InvoicingSessionList::InvoicingSessionList(const ListProfile& profile, runtime::Window& window,
                                           core::LONG session, std::string invoiceNo,
                                           quarn::SqlFailure failure)
    : ListWindow(profile, window),
      session_(session, InvoicingSession::Placeholder::None),
      invoiceNo_(std::move(invoiceNo)),
      failure_(std::move(failure)) {
  window.Bind("LOC:TOT_INV", marked_);
  window.Bind("LOC:NETAMT", net_);
}

// The double click is handled here and does not reach the base, even when no row is highlighted;
// the totals are then left alone.
int InvoicingSessionList::TakeEvent() {
  runtime::Window& w = Window();
  if (w.Event() == runtime::event::kAlertKey && w.Field() == Control(kList) &&
      w.Keycode() == runtime::key::kMouseLeft2) {
    if (session_.FlipHighlighted(Browse(), kNumberField)) Totals();
    return kBenign;
  }
  return ListWindow::TakeEvent();
}

// The browse must be of this class, or the icon field would not follow the mark.
std::unique_ptr<quarn::QRBSQL1> InvoicingSessionList::MakeBrowse(size_t) {
  return std::make_unique<MarkedSessionRows>();
}

// Replaces the profile's filter, which lets no row through, with the session's number.
quarn::BrowseSetUp InvoicingSessionList::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
  setUp.globalFilter = "API.\"SessionID\"= " + std::to_string(session_.Number());
  return setUp;
}

// Icon 1 is the number that MarkedSessionRows gives a marked row. Without the alert the double
// click would not arrive as an alert key event. The first totals also set the state of the
// creation button.
int InvoicingSessionList::OpenedList() {
  runtime::Window& w = Window();
  w[kList].SetIconName(1, "~yes3.ico");
  w[kList].Alert(runtime::key::kMouseLeft2);
  Totals();
  return kBenign;
}

int InvoicingSessionList::TakeAcceptedFirst() {
  runtime::Window& w = Window();
  int field = w.Field();
  if (field == Control("?SELECTALL") || field == Control("?DESELECTALL")) {
    Update();
    // The marks change behind the browse's back, so the totals are queried again and the rows
    // reread afterwards.
    session_.MarkAll(field == Control("?SELECTALL"));
    Totals();
    Reset(true);
    return kNotify;
  }
  if (field == Control("?CREATEINVOICE")) {
    Update();
    // False means a refusal, and the window stays open so that the user can change the marks.
    if (CreateDocuments()) w.Post(runtime::event::kCloseWindow);
    return kNotify;
  }
  return ListWindow::TakeAcceptedFirst();
}

// 2024-03-05 becomes 2024/03/05.
std::string InvoicingSessionList::SlashedDate(core::Date date) {
  std::string iso = date.ToIso();
  for (char& c : iso) {
    if (c == '-') c = '/';
  }
  return iso;
}

// With nothing marked the creation button is disabled. The display comes last so that the bound
// values show.
void InvoicingSessionList::Totals() {
  marked_ = session_.MarkedCount();
  net_ = session_.MarkedNet().Round(2);
  Window()["?CREATEINVOICE"].SetDisabled(marked_ == 0);
  Window().Display();
}

// An empty result or a null counts as 0, which callers can tell from a failure, where nothing is
// returned.
std::optional<long long> InvoicingSessionList::Ask(const std::string& sql,
                                                   const quarn::SqlFailure& failure) const {
  auto answer = server::PassThrough::Query(sql);
  if (!answer) {
    failure.Show(answer.Error());
    return std::nullopt;
  }
  if (answer->rows.empty() || answer->rows[0].empty() || answer->rows[0][0].IsNull()) return 0;
  return answer->rows[0][0].AsInteger();
}

// Two marked receivings alike in supplier, tax calculation, currency and terms but with projects
// P1 and P2 form two groups: with a typed number they are refused, without one they go on to the
// creation.
bool InvoicingSessionList::CreateDocuments() {
  if (RefusesCreation()) return false;
  std::string session = std::to_string(session_.Number());
  // The groups a typed number would have to cover, of the terms PXTopid knows.
  auto groups = Ask(
      "select count(*) from (select a.TOP_ID from DBA.APInvoicetoProcess as a,DBA.PXTopid as b "
      "where a.TOP_ID = b.TOP_ID and a.SessionID = " +
          session +
          " and a.Selected=1 group by a.suppid,taxcalc,currentyid,a.TOP_ID,b.top_days,a.ProjectID) "
          "as ZZZ",
      failure_);
  // The failure was already shown by Ask; true closes the list without trying the creation.
  if (!groups) return true;
  if (!core::Clip(invoiceNo_).empty() && *groups >= 2) {
    runtime::Message("Cannot create " + std::to_string(*groups) +
                         " manual numbering invoices.|Must use the same TOP ID, TOP days and "
                         "ProjectID!",
                     "Warning", runtime::icon::kHand);
    return false;
  }
  // A failed creation shows its own message in Ask and skips this one, then takes the same way
  // out.
  if (auto created = Ask(CreationCall(), failure_)) {
    runtime::Message(std::to_string(*created) + " Purchase Invoice(s) created successfully",
                     "Information", runtime::icon::kAsterisk);
  }
  Reset(true);
  return true;
}

}  // namespace torva
