// TAP_OUTSTANDING: the open instalments and open documents without instalments of the
// supplier its caller leaves in the APSupplier buffer, of one entity up to one period, in
// the document's currency, GLO:CCY1 or GLO:CCY2 (one tab each), with the tab's totals of
// outstanding payments, outstanding invoices and total outstanding from the server.
// History opens the movements behind the listed line, which stays in the
// VAP_OUTSTANDINGBYSCHEDULE buffer; Print prints report "1010026".

#include <string>

#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/ListFormat.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/inquiry/InquiryChoices.h"
#include "torva/inquiry/InquiryPrint.h"
#include "torva/inquiry/InquiryWindows.h"
#include "torva/inquiry/OutstandingTotals.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::ColumnUse;

constexpr size_t kPrint = 1;

// kBasisColumns counts these columns from 1, so vAP6:Discrepancy_ is 6 and vAP6:UnapprovedPymtAlc_
// is 9; a column added or moved ahead of them means renumbering there. SiteID and Sys are hidden
// but needed, because the history window finds a line's movements by them together with No_.
const ListProfile kProfile{
    .procedure = "TAP_OutStanding",
    .resource = "torva$torva107",
    .rights = {.key = "TAP_OutStanding", .rights = {{kPrint, "Print", {"?PRINT"}}}},
    .files = {"DUMMYTOTALS", "LOGINENTITIES", "PXENTITY", "PXPERIOD", "PX_PRINTBUTTONPARAMETER",
              "APSUPPLIER", "VAPMOV"},
    .browses = {{.file = "VAP_OUTSTANDINGBYSCHEDULE",
                 .alias = "vAP6",
                 .list = "?LIST",
                 .columns = {{.field = "vAP6:TrDate"},
                             {.field = "vAP6:TrNo"},
                             {.field = "vAP6:TrManualRef"},
                             {.field = "vAP6:No_"},
                             {.field = "vAP6:DueDate"},
                             {.field = "vAP6:Discrepancy_"},
                             {.field = "vAP6:Discrepancy1_"},
                             {.field = "vAP6:Discrepancy2_"},
                             {.field = "vAP6:UnapprovedPymtAlc_"},
                             {.field = "vAP6:UnapprovedPymtAlc1_"},
                             {.field = "vAP6:UnapprovedPymtAlc2_"},
                             {.field = "vAP6:PaymentNo"},
                             {.field = "vAP6:SiteID", .use = ColumnUse::Hidden, .key = "vAP6:KEY1"},
                             {.field = "vAP6:Sys", .use = ColumnUse::Hidden},
                             {.field = "vAP6:EntityID", .use = ColumnUse::Read},
                             {.field = "vAP6:SuppID", .use = ColumnUse::Read},
                             {.field = "vAP6:PeriodID", .use = ColumnUse::Read}},
                 .buttons = {.close = "?EXIT"}}},
};

// The outstanding and unapproved-allocation columns of each basis.
const std::vector<std::vector<size_t>> kBasisColumns{{6, 9}, {7, 10}, {8, 11}};

const std::vector<DropListProfile> kDropLists =
    PeriodAndEntityDropLists("?DESC:PERIODID", "?DESC:ENTITYID");

// The period, entity and tab held here drive everything shown. The list's filter and the three
// totals both take their limits from Scope(), so they cover the same supplier, entity and periods.
// A new period or entity rebuilds the filter and then goes through the tab handling to renew the
// totals; a change of tab leaves the filter alone.
class OutstandingList : public ListWindow {
 public:
  OutstandingList(const ListProfile& profile, runtime::Window& window)
      : ListWindow(profile, window) {
    window.Bind("DESC:PeriodID", periodText_);
    window.Bind("DESC:EntityID", entityText_);
    window.Bind("Loc:PeriodID", periodID_);
    window.Bind("Loc:EntityID", entityID_);
    window.Bind("Invoice_", invoice_);
    window.Bind("Payment_", payment_);
    window.Bind("Total_", total_);
    // The choices start at the login's current period and entity. They are members the drop lists
    // write to, and SetUpOf and ShowTotals read them from there.
    periodID_ = quarn::GLO_CurrentPeriod();
    entityID_ = quarn::GLO_CurrentEntityID().View();
    // The names the report's expressions and the entity drop list's filter read.
    BindName("Loc:Ccy", &ccy_);
    BindName("Loc:EntityID", &entityID_);
    BindName("Loc:PeriodID", &periodID_);
    BindName("Tab_", &tab_);
    BindName("Glo:CurrentLogin", &quarn::GLO_CurrentLogin());
    BindName("vAP6:SiteID", &quarn::vAP6().SiteID);
    BindName("vAP6:Sys", &quarn::vAP6().Sys);
    BindName("APS4:SuppID", &quarn::APS4().SuppID);
    BindName("Invoice_", &invoice_);
    BindName("Payment_", &payment_);
    BindName("Total_", &total_);
  }

  int TakeEvent() override {
    int result = ListWindow::TakeEvent();
    runtime::Window& w = Window();
    // The base class has handled the event by now and the window may be closed; the code below
    // uses its controls, so it stops here in that case.
    if (!w.IsOpen()) return result;
    // The button is set again after each event, since the list may have been filled or emptied by
    // it.
    ShowHistoryButton();
    int field = w.Field(), event = w.Event();
    // The sheet reacts to both events, the drop lists only to an accepted choice.
    if (event != runtime::event::kAccepted && event != runtime::event::kNewSelection) return result;
    if (field == Control("?SHEET1")) {
      TakeTab();
    } else if (event == runtime::event::kAccepted &&
               (field == Control("?DESC:PERIODID") || field == Control("?DESC:ENTITYID"))) {
      // The period and entity stand as literals in the filter's SQL, so the browse must be set up
      // again before it is reset and its queue refilled. Otherwise it would read the old choice's
      // lines once more.
      SetUpAgain(0);
      Browse().Reset(1);
      Browse().ResetQueue();
      periodText_ = PeriodDescription(periodID_);
      entityText_ = EntityDescription(entityID_.Clipped());
      // The sheet's handler asks for the totals again with the new scope. Without this event they
      // would stay those of the previous period or entity, as nothing else in this branch renews
      // them.
      w.Post(runtime::event::kAccepted, Control("?SHEET1"));
    }
    return result;
  }

 protected:
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    // The filter is made from the choices as they stand at this call, which is why a later choice
    // calls for SetUpAgain.
    setUp.globalFilter = OutstandingLineFilter(Scope(), quarn::GLO_APPicturePrice());
    return setUp;
  }

  int OpenedList() override {
    runtime::Window& w = Window();
    for (const char* total : {"?INVOICE_", "?PAYMENT_", "?TOTAL_"})
      w[total].SetPicture(InquiryAmountPicture());
    // The supplier is read before the captions are set, because the first tab shows the currency
    // from its row. The totals also take the supplier ID from this buffer.
    ReadSupplierAgain();
    w["?TAB1"].SetText(quarn::APS4().CurrencyID.Clipped());
    w["?TAB2"].SetText(quarn::GLO_CCY1().Clipped());
    w["?TAB3"].SetText(quarn::GLO_CCY2().Clipped());
    ShowBasisColumns(w["?LIST"], 1, kBasisColumns);
    // The tab has to be set before ShowTotals, which picks the basis by it.
    tab_ = 1;
    ShowTotals(false);
    ccy_ = 0;
    periodText_ = PeriodDescription(periodID_);
    entityText_ = EntityDescription(entityID_.Clipped());
    AddDropLists(kDropLists);
    return kBenign;
  }

  int TakeAcceptedFirst() override {
    int field = Window().Field();
    if (field == Control("?PRINT")) {
      PrintInquiry("1010026", "", "Master AP outstanding");
      return kNotify;
    }
    if (field == Control("?HISTORY")) {
      // TAP_OUTSTANDINGHISTORY takes no argument and reads its line from the vAP6 buffer while it
      // opens, so the buffer must be brought up to the chosen line before the call.
      Update();
      TAP_OUTSTANDINGHISTORY();
      Reset(false);
      return kNotify;
    }
    return ListWindow::TakeAcceptedFirst();
  }

 private:
  OutstandingScope Scope() const {
    // The supplier is read from the shared APSupplier buffer at each call, so code that runs while
    // this window is open must leave that supplier in place.
    return {.supplier = quarn::APS4().SuppID.Clipped(),
            .period = periodID_,
            .entity = entityID_.Clipped()};
  }

  void TakeTab() {
    int tab = Window()["?SHEET1"].Choice();
    // A choice outside the three tabs changes nothing, so the columns, totals and tab_ keep
    // matching one another.
    if (tab < 1 || tab > 3) return;
    tab_ = static_cast<core::SHORT>(tab);
    ShowBasisColumns(Window()["?LIST"], tab, kBasisColumns);
    ShowTotals(true);
    // The bound Loc:Ccy counts from 0 where Tab_ counts from 1: tab 3 gives 2. OpenedList starts
    // the pair at 0 and 1 in the same way.
    ccy_ = static_cast<core::BYTE>(tab - 1);
    Window().Display();
  }

  // The three totals of the tab's basis. When the window opens a failed total is shown
  // in a box without caption; on a change of tab the total outstanding stops instead.
  void ShowTotals(bool changed) {
    std::array<std::string, 3> queries = OutstandingTotalQueries(Scope(), tab_);
    // The first query is the payment total and the second the invoice total, the reverse of the
    // order in which the members are declared.
    payment_ = quarn::QueryNumber(queries[0], quarn::SqlFailure::Untitled());
    invoice_ = quarn::QueryNumber(queries[1], quarn::SqlFailure::Untitled());
    total_ = quarn::QueryNumber(
        queries[2], changed ? quarn::SqlFailure::Stop() : quarn::SqlFailure::Untitled());
  }

  // History opens the movements of a listed line only.
  void ShowHistoryButton() { Window()["?HISTORY"].SetDisabled(Browse().Records() == 0); }

  core::CSTRING<26> periodText_;
  core::CSTRING<51> entityText_;
  core::LONG periodID_ = 0;
  core::CSTRING<11> entityID_;
  core::SHORT tab_ = 1;
  core::BYTE ccy_ = 0;
  // Four decimals are kept whatever the setting, so the "@n-25.4" picture has its digits and
  // "@n-25.2" only shortens what is shown.
  core::PDECIMAL<19, 4> invoice_, payment_, total_;
};

const ExportRegistration kExport("TAP_OUTSTANDING", "()", &ExportedWindow<&TAP_OUTSTANDING>);

}  // namespace

void TAP_OUTSTANDING() {
  classlib::RunWindow<OutstandingList>(kProfile);
}

}  // namespace torva
