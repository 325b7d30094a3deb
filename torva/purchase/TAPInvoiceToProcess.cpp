// TAPINVOICETOPROCESS: the older invoicing process's receivings of one session, marked for
// invoicing; Create Invoice has the database make the invoices of the marked rows with the
// batch's type, date, rate periods and entity (one per supplier, tax calculation,
// currency, terms with their days and project; the typed number for a type numbered by
// hand, which then makes exactly one), and the list closes whatever the creation did.

#include <optional>
#include <string>

#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "server/PassThrough.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/purchase/InvoicingSession.h"
#include "torva/purchase/InvoicingWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::ColumnUse;

constexpr const char* kList = "?List";
// The receiving's number is queue field 3, after the mark and its icon.
constexpr size_t kNumberField = 3;

const ListProfile kProfile{
    .procedure = "TAPInvoiceToProcess",
    .resource = "torva$torva087",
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

// The batch the list was opened with.
struct Batch {
  core::Date invoiceDate;
  std::string type;
  core::LONG ratePeriod = 0, taxRatePeriod = 0;
  std::string entity, currency;
  core::SHORT withReturns = 0;
  std::string invoiceNo;
};

class OlderInvoicingList : public ListWindow {
 public:
  OlderInvoicingList(const ListProfile& profile, runtime::Window& window, core::LONG session,
                     Batch batch)
      : ListWindow(profile, window),
        session_(session, InvoicingSession::Placeholder::None),
        batch_(std::move(batch)) {
    currency_ = batch_.currency;
    window.Bind("LOC:TOT_INV", marked_);
    window.Bind("LOC:CURRENCYID", currency_);
    window.Bind("LOC:NETAMT", net_);
  }

  int TakeEvent() override {
    runtime::Window& w = Window();
    if (w.Event() == runtime::event::kAlertKey && w.Field() == Control(kList) &&
        w.Keycode() == runtime::key::kMouseLeft2) {
      if (session_.FlipHighlighted(Browse(), kNumberField)) Totals();
      return kBenign;
    }
    return ListWindow::TakeEvent();
  }

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t) override {
    return std::make_unique<MarkedSessionRows>();
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    setUp.globalFilter = "API.\"SessionID\"= " + std::to_string(session_.Number());
    return setUp;
  }

  int OpenedList() override {
    runtime::Window& w = Window();
    w[kList].SetIconName(1, "~yes3.ico");
    w[kList].Alert(runtime::key::kMouseLeft2);
    Totals();
    return kBenign;
  }

  int TakeAcceptedFirst() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (field == Control("?SELECTALL") || field == Control("?DESELECTALL")) {
      Update();
      session_.MarkAll(field == Control("?SELECTALL"));
      Totals();
      Reset(true);
      return kNotify;
    }
    if (field == Control("?CREATEINVOICE")) {
      Update();
      if (CreateInvoices()) w.Post(runtime::event::kCloseWindow);
      return kNotify;
    }
    return ListWindow::TakeAcceptedFirst();
  }

 private:
  void Totals() {
    marked_ = session_.MarkedCount();
    net_ = session_.MarkedNet().Round(2);
    Window()["?CREATEINVOICE"].SetDisabled(marked_ == 0);
    Window().Display();
  }

  // The query's one number; nothing, the driver's message shown ("File Error"), when it
  // failed.
  static std::optional<long long> Ask(const std::string& sql) {
    auto answer = server::PassThrough::Query(sql);
    if (!answer) {
      quarn::SqlFailure::FileError().Show(answer.Error());
      return std::nullopt;
    }
    if (answer->rows.empty() || answer->rows[0].empty() || answer->rows[0][0].IsNull()) return 0;
    return answer->rows[0][0].AsInteger();
  }

  // The invoice date as the older creation reads it: year/month/day.
  static std::string SlashedDate(core::Date date) {
    std::string iso = date.ToIso();
    for (char& c : iso) {
      if (c == '-') c = '/';
    }
    return iso;
  }

  // False when a refusal keeps the list open.
  bool CreateInvoices() {
    if (batch_.withReturns == 1 && net_.Value() < core::Decimal()) {
      runtime::Message("Cannot create invoice from negative amount", "Warning",
                       runtime::icon::kHand);
      return false;
    }
    std::string session = std::to_string(session_.Number());
    auto groups = Ask(
        "select count(*) from (select a.TOP_ID from DBA.APInvoicetoProcess as a,DBA.PXTopid as b "
        "where a.TOP_ID = b.TOP_ID and a.SessionID = " +
        session +
        " and a.Selected=1 group by a.suppid,taxcalc,currentyid,a.TOP_ID,b.top_days,a.ProjectID) "
        "as ZZZ");
    if (!groups) return true;
    if (!batch_.invoiceNo.empty() && *groups >= 2) {
      runtime::Message("Cannot create " + std::to_string(*groups) +
                           " manual numbering invoices.|Must use the same TOP ID, TOP days and "
                           "ProjectID!",
                       "Warning", runtime::icon::kHand);
      return false;
    }
    std::string call =
        "select DBA.APCreateInvoiceToProcess(" + session + ",'" + SlashedDate(batch_.invoiceDate) +
        "','" + core::SqlEscape(batch_.type) + "'," + std::to_string(batch_.ratePeriod) + "," +
        std::to_string(batch_.taxRatePeriod) + ",'" + core::SqlEscape(batch_.entity) + "'," +
        std::to_string(quarn::GLO_CurrentPeriod()) + ",'" +
        core::SqlEscape(quarn::GLO_CurrentSiteID().View()) + "','" +
        core::SqlEscape(quarn::GLO_CurrentLogin().View()) + "','" +
        core::SqlEscape(core::Clip(batch_.invoiceNo)) + "')";
    if (auto created = Ask(call)) {
      runtime::Message(std::to_string(*created) + " Purchase Invoice(s) created successfully",
                       "Information", runtime::icon::kAsterisk);
    }
    Reset(true);
    return true;
  }

  InvoicingSession session_;
  Batch batch_;
  core::SHORT marked_ = 0;
  core::STRING<3> currency_;
  core::PDECIMAL<19, 2> net_;
};

const ExportRegistration kExport("TAPINVOICETOPROCESS",
                                 "(LONG,DATE,STRING,LONG,LONG,STRING,STRING,SHORT,STRING)",
                                 &ExportedCall<&TAPINVOICETOPROCESS>);

}  // namespace

void TAPINVOICETOPROCESS(core::LONG session, core::Date invoiceDate, std::string_view type,
                         core::LONG ratePeriod, core::LONG taxRatePeriod, std::string_view entity,
                         std::string_view currency, core::SHORT withReturns,
                         std::string_view invoiceNo) {
  Batch batch{.invoiceDate = invoiceDate,
              .type = std::string(type),
              .ratePeriod = ratePeriod,
              .taxRatePeriod = taxRatePeriod,
              .entity = std::string(entity),
              .currency = std::string(currency),
              .withReturns = withReturns,
              .invoiceNo = std::string(invoiceNo)};
  classlib::RunWindow<OlderInvoicingList>(kProfile, session, std::move(batch));
}

}  // namespace torva
