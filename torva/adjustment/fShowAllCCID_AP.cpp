// FSHOWALLCCID_AP: the cost-centre IDs of one number offered for the document's split, on
// the document's work rows (PXTempCCID, line 0, module 'RP'). A double click marks or
// unmarks an ID (clearing its figures), a percentage is saved row by row or the server
// prorates the taxable amount over the marked IDs, and OK copies the marked IDs into the
// document's lines of the number once none is at 0 % and they total the taxable amount.
// However the window closes, the document's work rows go.

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/GETCONVCURR.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/adjustment/CostCentreWindows.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/MarkedRowsBrowse.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using core::Decimal;
using quarn::ColumnUse;

constexpr const char* kList = "?LIST";
// The Amount column of the list (after the mark).
constexpr size_t kAmountColumn = 5;
// The queue's fields: the mark, its icon number, the ID, the description, the percentage
// and the amount.
constexpr size_t kMarkField = 1, kIdField = 3, kPctField = 5, kAmountField = 6;

// The profile lists no rows by itself; SetUpOf puts in the filter for the document and number. The
// order of the columns fixes the queue field constants above: the first column has an icon and
// takes fields 1 and 2, so the ID is field 3, the description 4, the percentage 5 and the amount
// 6. Columns moved or added ahead of these need the constants changed as well.
const ListProfile kProfile{
    .procedure = "fShowAllCCID_AP",
    .resource = "torva$torva153",
    .files = {"DUMMYTOTALS", "RPTRANSHDR", "GLCOSTCENTER", "PXXRATE"},
    .browses = {{.file = "PXTEMPCCID",
                 .alias = "PXTCC",
                 .list = kList,
                 .columns = {{.field = "PXTCC:Selected", .icon = true},
                             {.field = "PXTCC:CC_ID"},
                             {.field = "GLC8:Description"},
                             {.field = "PXTCC:Pct"},
                             {.field = "PXTCC:Amount"},
                             {.field = "PXTCC:SiteID", .use = ColumnUse::Read},
                             {.field = "PXTCC:Sys", .use = ColumnUse::Read},
                             {.field = "PXTCC:LineNo", .use = ColumnUse::Read},
                             {.field = "PXTCC:Module", .use = ColumnUse::Read},
                             {.field = "PXTCC:CC_No", .use = ColumnUse::Read}},
                 .joins = {{.key = "GLC8:KEY1",
                            .alias = "GLC8",
                            .linkingFields = {"PXTCC:CC_No", "PXTCC:CC_ID"}}},
                 .globalFilter = quarn::kNoRows,
                 .locator = quarn::BrowseLocator{.entry = "?LOCATOR",
                                                 .prompt = "?SEARCHPROMPT",
                                                 .clear = "?BUTTONLOCATORCLEAR"}}},
};

// The highlighted work row, as the last event of the list left it.
struct RememberedRow {
  // Counted from 1; 0 means that no row has been remembered yet, and marking and saving then do
  // nothing.
  size_t position = 0;
  std::string siteID;
  core::LONG sys = 0;
  core::LONG number = 0;
  std::string id;
};

// The work rows in the database hold the state, and the window only mirrors them. Each action
// changes them by a statement or a record update and then calls Refill, which reads the list, the
// remembered row and the totals again.
class CostCentreChoice : public ListWindow {
 public:
  CostCentreChoice(const ListProfile& profile, runtime::Window& window)
      : ListWindow(profile, window) {
    window.Bind("_PCT", pct_);
    window.Bind("_AMOUNT", amount_);
    window.Bind("_TOTPCT", totalPct_);
    window.Bind("_TOTAMT", totalAmount_);
  }

  int TakeEvent() override {
    runtime::Window& w = Window();
    // The double click is taken before the base class sees it and ends here. It acts on the row
    // remembered from an earlier event of the list.
    if (w.Event() == runtime::event::kAlertKey && w.Field() == Control(kList) &&
        w.Keycode() == runtime::key::kMouseLeft2) {
      ToggleMark();
      return kBenign;
    }
    int result = ListWindow::TakeEvent();
    // Runs after the base class, which has moved the selection by then. The window is tested first
    // because the event just handled may have closed it.
    if (HasWindow() && w.IsOpen() && w.Field() == Control(kList)) Remember();
    return result;
  }

  int TakeCloseEvent() override {
    // Covers the document's work rows of every number, not just the one shown, since CC_No is not
    // in the condition. Site and Sys come from RPT3, which must still hold this document when the
    // window closes.
    quarn::SendStatement("Delete from DBA.PXTempCCID where SiteID = '" + Site() +
                             "' and Sys = " + Sys() + " and Module = 'RP'",
                         quarn::SqlFailure::Untitled("Delete PXTempCCID : "));
    return ListWindow::TakeCloseEvent();
  }

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t) override {
    return std::make_unique<MarkedRowsBrowse>();
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    // Replaces only the filter of the base set-up. The site is text and escaped for its quotes;
    // the other values are numbers turned into text.
    setUp.globalFilter = "PXTCC.\"SiteID\" = '" + Site() + "' and PXTCC.\"Sys\" = " + Sys() +
                         " and PXTCC.\"Module\" = 'RP' and PXTCC.\"CC_No\" = " + Number();
    return setUp;
  }

  int OpenedList() override {
    runtime::Window& w = Window();
    w.SetCaption("Choose CC ID for CC No '" + Number() + "'");
    w[kList].SetHeader(kAmountColumn, quarn::RPT().CurrencyID.Clipped());
    w[kList].SetIconName(1, "~yes3.ico");
    w[kList].Alert(runtime::key::kMouseLeft2);
    // Stays closed until Remember finds the highlighted row marked, because a percentage is
    // entered only for marked IDs.
    w["?_PCT"].Disable();
    Browse().SetSortColumn(2);  // by ID, so that a mark keeps the row in place
    ComputeTotals();
    // Makes the first row pass through TakeEvent, so that it is remembered without a click.
    w.Post(runtime::event::kNewSelection, Control(kList));
    return kBenign;
  }

  int TakeAcceptedFirst() override {
    int field = Window().Field();
    if (field == Control("?_PCT")) {
      Update();
      // Changes only the figure on the screen: 12.5 % of 2000 shows 250. The work row gets it when
      // ?SAVECHANGE is accepted.
      amount_ = quarn::RPT().Taxable.Value() * pct_.Value() / Decimal(100);
      Window().Display();
    } else if (field == Control("?SAVECHANGE")) {
      Update();
      SaveRow();
    } else if (field == Control("?PRORATE")) {
      Prorate();
    } else if (field == Control("?OK")) {
      Confirm();
    } else if (field == Control("?CANCEL")) {
      Window().Post(runtime::event::kCloseWindow);
    } else {
      return ListWindow::TakeAcceptedFirst();
    }
    // The controls handled above stop here and do not reach the base class.
    return kNotify;
  }

 private:
  static std::string Site() { return core::SqlEscape(quarn::RPT3().SiteID.Clipped()); }
  static std::string Sys() { return std::to_string(quarn::RPT3().Sys); }
  static std::string Number() { return std::to_string(quarn::vCC().cc_no); }

  // The row as the list shows it, read again by every refill.
  void Remember() {
    size_t row = Browse().Selected();
    bool marked = false;
    // An empty list gives no valid row, and the entry fields are then set to zero.
    if (row != 0 && row <= Rows().Records()) {
      const quarn::ColumnQueue& rows = Rows();
      // The key is put together from the document, the number and the ID in the queue, so it does
      // not depend on what the PXTCC record holds at the moment.
      remembered_ = {row, quarn::RPT3().SiteID.Clipped(), quarn::RPT3().Sys, quarn::vCC().cc_no,
                     rows.Field(row, kIdField).AsText()};
      marked = !rows.Field(row, kMarkField).AsNumber().IsZero();
      pct_ = rows.Field(row, kPctField).AsNumber();
      amount_ = rows.Field(row, kAmountField).AsNumber();
    } else {
      pct_ = 0;
      amount_ = 0;
    }
    Window()["?_PCT"].SetDisabled(!marked);
    Window().Display();
  }

  // The list read again with the remembered row highlighted (or the one after it), so
  // that the window sees that row as after any other selection.
  void Refill(size_t row) {
    Browse().ResetQueue();
    if (row != 0 && Browse().Records() != 0) {
      // The position is cut to the last row: after saving row 8 of 8, row 9 is asked for and row 8
      // is highlighted again.
      Browse().SelectRow(std::min(row, Browse().Records()));
    }
    Window().Post(runtime::event::kNewSelection, Control(kList));
    // The posted event comes only later, so the row and its figures are also taken at once for the
    // steps that follow.
    Remember();
    ComputeTotals();
  }

  void ToggleMark() {
    if (remembered_.position == 0) return;
    // The mark is turned round by the server from its stored value, not from the one on the
    // screen. The figures go to zero in the same statement, so an unmarked row keeps no share, and
    // a newly marked one fails the zero test in Confirm until it is given a percentage.
    quarn::SendStatement(
        "Update DBA.PXTempCCID set Selected=(if Selected=0 then 1 else 0 endif), pct = 0, "
        "Amount = 0, Amount1 = 0, Amount2 = 0 where SiteID= '" +
        core::SqlEscape(remembered_.siteID) + "' and Sys = " + std::to_string(remembered_.sys) +
        " and Module = 'RP' and CC_No = " + std::to_string(remembered_.number) + " and CC_ID = '" +
        core::SqlEscape(remembered_.id) + "'");
    Refill(remembered_.position);
  }

  void SaveRow() {
    if (remembered_.position == 0) return;
    quarn::PXTempCCID& work = quarn::PXTCC();
    // Cleared first, so that the key fields set below are the only values in the record before it
    // is read.
    records::ClearRecord(work);
    work.SiteID = remembered_.siteID;
    work.Sys = remembered_.sys;
    work.LineNo = 0;
    work.Module = "RP";
    work.CC_No = remembered_.number;
    work.CC_ID = remembered_.id;
    classlib::FileManager& rows = classlib::FileManager::ForFile("PXTEMPCCID");
    // The whole row is read before the update, so that fields not set here keep their stored
    // values. If the row is gone nothing is written, and the list is still read again.
    if (ReadByKey(rows, "PXTCC:PXTempCCID") == classlib::kNoError) {
      const quarn::RPTransHdr& document = quarn::RPT();
      work.Pct = pct_.Value();
      // amount_ is not computed here; it comes from the last accepted percentage or from Remember.
      work.Amount = amount_.Value();
      work.Amount1 = Decimal::FromDouble(
          quarn::GETCONVCURR(document.XRPeriod, document.CurrencyID.View(),
                             quarn::GLO_CCY1().View(), amount_.Value().ToDouble()));
      work.Amount2 = Decimal::FromDouble(
          quarn::GETCONVCURR(document.XRPeriod, document.CurrencyID.View(),
                             quarn::GLO_CCY2().View(), amount_.Value().ToDouble()));
      rows.Update();
    }
    // Moves on to the next row and puts the cursor back in the percentage, so that one row after
    // another can be filled in.
    Refill(remembered_.position + 1);
    Window().Select(Control("?_PCT"));
  }

  void Prorate() {
    // The 0 and 'RP' are the line and module of the work rows, the same values SaveRow uses in its
    // key. The shares are set on the server, so they show only after the list is read again.
    quarn::SendStatement("NoresultCall DBA.PX_ProrateCCID('" + Site() + "'," + Sys() + ",0,'RP'," +
                         Number() + "," + std::to_string(quarn::RPT().XRPeriod) + ")");
    Refill(remembered_.position);
  }

  void Confirm() {
    // The query returns 1 when at least one marked row is still at 0 %, however many there are.
    if (quarn::QueryCount("select 1 where exists (select * from DBA.PXTempCCID where SiteID='" +
                              Site() + "' and Sys=" + Sys() + " and Module = 'RP' and CC_No=" +
                              Number() + " and Selected = 1 and pct = 0)",
                          quarn::SqlFailure::Untitled("Error Sum pct = ")) == 1) {
      runtime::Message("There are CC ID with zero percent", "Warning", runtime::icon::kExclamation);
      return;
    }
    ComputeTotals();
    // The totals are read afresh just before this test, and the amounts must agree exactly. Three
    // shares of 33.333 % of 100 come to 99.999 and are refused. The percentages themselves are not
    // compared with 100. After a refusal the window stays open with its work rows intact.
    if (totalAmount_.Value() != quarn::RPT().Taxable.Value()) {
      runtime::Message("Cost Center total must be same with taxable", "Warning",
                       runtime::icon::kExclamation);
      return;
    }
    // Has to come before the window is closed, because TakeCloseEvent deletes the rows this call
    // copies from.
    quarn::SendStatement("NoresultCall DBA.PX_CopyCCID('" + Site() + "'," + Sys() + ",0,'RP'," +
                         Number() + ")");
    Window().Post(runtime::event::kCloseWindow);
  }

  void ComputeTotals() {
    // The two kinds stand in the order of the selected columns: the percentage arrives in Real1
    // and the amount in Decimal1. Only marked rows count.
    quarn::DummyTotalsView({quarn::dummy::kReal, quarn::dummy::kNumber})
        .Query("select sum(pct),sum(amount) from DBA.PXTempCCID where SiteID='" + Site() +
                   "' and Sys=" + Sys() + " and Module = 'RP' and CC_No=" + Number() +
                   " and Selected = 1",
               quarn::SqlFailure::Untitled("Error Sum pct = "));
    totalPct_ = Decimal::FromDouble(quarn::DUM().Real1);
    totalAmount_ = quarn::DUM().Decimal1.Value();
    if (HasWindow() && Window().IsOpen()) Window().Display();
  }

  RememberedRow remembered_;
  core::PDECIMAL<7, 3> pct_;
  core::PDECIMAL<19, 4> amount_;
  core::PDECIMAL<7, 3> totalPct_;
  core::PDECIMAL<19, 4> totalAmount_;
};

const ExportRegistration kExport("FSHOWALLCCID_AP", "()", &ExportedWindow<&fShowAllCCID_AP>);

}  // namespace

void fShowAllCCID_AP() {
  classlib::RunWindow<CostCentreChoice>(kProfile);
}

}  // namespace torva
