// TSUPPSTATEMENT: the statement of the supplier its caller leaves in the APSupplier
// buffer, for one period and entity: the movements, the beginning balance, the period's
// normal, realised and reversed-unrealised totals, the unrealised difference at the
// period's end and the ending balance, in the supplier's currency, GLO:CCY1 or GLO:CCY2
// (one tab each). The figures of the tab shown come from StatementFigures; the buttons
// open the allocations or the payments of the listed movement, which stays in the vAPMov
// buffer; Print prints report "1010030".

#include <optional>
#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/Settings.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/quarn/records/PX.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/ListFormat.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/frame/ReadByKey.h"
#include "torva/inquiry/InquiryChoices.h"
#include "torva/inquiry/InquiryPrint.h"
#include "torva/inquiry/InquiryWindows.h"
#include "torva/inquiry/StatementFigures.h"

namespace torva {
namespace {

using accesslib::RightEffect;
using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::ColumnUse;

// These ids tie the rights in the profile below to the buttons they govern: Print to ?BUTTON8,
// Invoice to Pay to ?BUTTON6 and Paid With to ?BUTTON7.
constexpr size_t kPrint = 1, kInvoicesToPay = 2, kPaidWith = 3;

// The order of the columns is part of the contract: kBasisColumns and kNetAmountColumn address
// them by position from 1, so a column put in ahead of the hidden ones shifts those numbers. The
// key vAP5:No_ named here is also the one SetButtons reads the selected movement by.
const ListProfile kProfile{
    .procedure = "TSuppStatement",
    .resource = "torva$torva089",
    .rights = {.key = "TSuppStatement",
               .rights = {{kPrint, "Print", {"?BUTTON8"}, RightEffect::Hidden},
                          {kInvoicesToPay, "Invoice to Pay", {"?BUTTON6"}, RightEffect::Hidden},
                          {kPaidWith, "Paid With", {"?BUTTON7"}, RightEffect::Hidden}}},
    .files = {"DUMMYTOTALS", "LOGINENTITIES", "PXENTITY", "PXPERIOD", "PXSETUP",
              "PX_PRINTBUTTONPARAMETER", "APSUPPLIER"},
    .browses = {{.file = "VAPMOV",
                 .alias = "vAP5",
                 .list = "?LIST",
                 .columns = {{.field = "vAP5:trdate"},
                             {.field = "vAP5:trno", .key = "vAP5:No_"},
                             {.field = "vAP5:desc_eng"},
                             {.field = "vAP5:TransCcy"},
                             {.field = "vAP5:NetAmt"},
                             {.field = "vAP5:debet"},
                             {.field = "vAP5:kredit"},
                             {.field = "vAP5:amt_paid"},
                             {.field = "vAP5:debet_FXGL"},
                             {.field = "vAP5:Credit_FXGL"},
                             {.field = "vAP5:Debit_UFXGL"},
                             {.field = "vAP5:Credit_UFXGL"},
                             {.field = "vAP5:Debet1"},
                             {.field = "vAP5:Kredit1"},
                             {.field = "vAP5:amt_paid1"},
                             {.field = "vAP5:debet_FXGL1"},
                             {.field = "vAP5:Credit_FXGL1"},
                             {.field = "vAP5:Debit_UFXGL1"},
                             {.field = "vAP5:Credit_UFXGL1"},
                             {.field = "vAP5:Debet2"},
                             {.field = "vAP5:Kredit2"},
                             {.field = "vAP5:Amt_Paid2"},
                             {.field = "vAP5:debet_FXGL2"},
                             {.field = "vAP5:Credit_FXGL2"},
                             {.field = "vAP5:Debit_UFXGL2"},
                             {.field = "vAP5:Credit_UFXGL2"},
                             {.field = "vAP5:trmanualref"},
                             {.field = "vAP5:Advance"},
                             {.field = "vAP5:Advance1"},
                             {.field = "vAP5:Advance2"},
                             {.field = "vAP5:allocated"},
                             {.field = "vAP5:CaTrno"},
                             {.field = "vAP5:PmtType"},
                             {.field = "APS4:CurrencyID", .use = ColumnUse::Hidden},
                             {.field = "vAP5:transcode", .use = ColumnUse::Hidden},
                             {.field = "vAP5:entityid", .use = ColumnUse::Hidden},
                             {.field = "vAP5:PeriodID", .use = ColumnUse::Hidden},
                             {.field = "vAP5:suppid", .use = ColumnUse::Hidden},
                             {.field = "vAP5:siteid", .use = ColumnUse::Read},
                             {.field = "vAP5:sys", .use = ColumnUse::Read}},
                 .joins = {{.key = "APS4:KEY1", .alias = "APS4", .linkingFields = {"vAP5:suppid"}}},
                 .buttons = {.close = "?EXIT"}}},
};

// The list's amount columns of each basis (from 1): the seven of the movement and the
// advance.
const std::vector<std::vector<size_t>> kBasisColumns{{6, 7, 8, 9, 10, 11, 12, 28},
                                                     {13, 14, 15, 16, 17, 18, 19, 29},
                                                     {20, 21, 22, 23, 24, 25, 26, 30}};
// Counted from 1 like kBasisColumns, so OpenedList subtracts 1 to index the format. The net amount
// belongs to none of the basis sets and is therefore not swapped when the tab changes.
constexpr size_t kNetAmountColumn = 5;

// The controls of the ten figures, which OpenedList gives one common amount picture. A figure
// added to the window needs an entry here as well as a Bind in the constructor and an assignment
// in ShowFigures.
constexpr const char* kFigureFields[] = {
    "?BEGIN_",        "?TOTALDB",        "?TOTALCR",        "?TOTALDB_FXGL",  "?TOTALCR_FXGL",
    "?UNREALIZED_CR", "?TOTALUFX_REVDB", "?TOTALUFX_REVCR", "?UNREALIZED_DB", "?ENDING"};

const std::vector<DropListProfile> kDropLists =
    PeriodAndEntityDropLists("?LOC:PERIODSTR", "?LOC:ENTITYSTR");

// Works as a chain of posted events. A new period or entity sets the list up again and posts an
// accept to the sheet; the sheet's accept recomputes the figures and posts an accept to the list;
// the list's accept enables or disables the two movement buttons. Changing the tab or the selected
// row enters the same chain further down. The supplier is read from the APS4 buffer throughout, so
// that buffer has to keep the statement's supplier while the window is open.
class SupplierStatement : public ListWindow {
 public:
  // Connects the members to the window under the names its controls use, then gives a second set
  // of names to the report and the filters. Both sets refer to the same members, so one assignment
  // in ShowFigures serves the screen and the print.
  SupplierStatement(const ListProfile& profile, runtime::Window& window)
      : ListWindow(profile, window) {
    window.Bind("LOC:PeriodStr", periodText_);
    window.Bind("LOC:EntityStr", entityText_);
    window.Bind("Loc:PeriodID", periodID_);
    window.Bind("Loc:EntityID", entityID_);
    window.Bind("Currency", currency_);
    window.Bind("LOC:CurrencTXRPeriod", closingRateID_);
    window.Bind("Begin_", beginning_);
    window.Bind("TotalDB", totalDebit_);
    window.Bind("TotalCR", totalCredit_);
    window.Bind("TotalDB_FXGL", realisedDebit_);
    window.Bind("TotalCR_FXGL", realisedCredit_);
    window.Bind("TotalUFX_RevDB", reversalDebit_);
    window.Bind("TotalUFX_RevCR", reversalCredit_);
    window.Bind("Unrealized_DB", unrealisedDebit_);
    window.Bind("Unrealized_CR", unrealisedCredit_);
    window.Bind("Ending", ending_);
    // The window starts on the current period and entity. ListFilter writes both values into the
    // SQL text, so they have to be set before the list is set up.
    periodID_ = quarn::GLO_CurrentPeriod();
    entityID_ = quarn::GLO_CurrentEntityID().View();
    // The names the report's expressions and the drop lists' filter read.
    BindName("Glo:CurrentLogin", &quarn::GLO_CurrentLogin());
    BindName("CCY_", &ccy_);
    BindName("Loc:EntityID", &entityID_);
    BindName("Loc:PeriodID", &periodID_);
    BindName("Begin_", &beginning_);
    BindName("TotalDB", &totalDebit_);
    BindName("TotalCR", &totalCredit_);
    BindName("Ending", &ending_);
    // The other figures, so that the print shows all ten as the window does.
    BindName("TotalDB_FXGL", &realisedDebit_);
    BindName("TotalCR_FXGL", &realisedCredit_);
    BindName("TotalUFX_RevDB", &reversalDebit_);
    BindName("TotalUFX_RevCR", &reversalCredit_);
    BindName("Unrealized_DB", &unrealisedDebit_);
    BindName("Unrealized_CR", &unrealisedCredit_);
    BindName("APS4:CurrencyID", &quarn::APS4().CurrencyID);
    BindName("APS4:SuppID", &quarn::APS4().SuppID);
    BindName("vAP5:transcode", &quarn::vAP5().transcode);
    BindName("vAP5:entityid", &quarn::vAP5().entityid);
    BindName("vAP5:PeriodID", &quarn::vAP5().PeriodID);
    BindName("vAP5:suppid", &quarn::vAP5().suppid);
  }

  // The base class handles the event first, and that may close the window; the open check
  // therefore comes before any control is looked up. The base's result is returned unchanged
  // whatever is done here.
  int TakeEvent() override {
    int result = ListWindow::TakeEvent();
    runtime::Window& w = Window();
    if (!w.IsOpen()) return result;
    int field = w.Field(), event = w.Event();
    bool fieldEvent = event == runtime::event::kAccepted || event == runtime::event::kNewSelection;
    if (!fieldEvent) return result;
    // Reached by a change of tab and also by the accept that TakeNewPeriodOrEntity posts, so both
    // recompute through ShowFigures.
    if (field == Control("?SHEET1")) {
      ShowFigures();
    } else if (field == Control("?LIST")) {
      SetButtons();
    } else if (event == runtime::event::kAccepted &&
               (field == Control("?LOC:PERIODSTR") || field == Control("?LOC:ENTITYSTR"))) {
      // The drop lists react to an accept alone; a mere new selection in them does not reload the
      // statement.
      TakeNewPeriodOrEntity();
    }
    return result;
  }

 protected:
  // Called again after each change of period or entity, so the filter is built from the values as
  // they then stand, replacing the one of the earlier choice.
  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    // The setting is read once per window, so a change to it takes effect when the statement is
    // next opened. Text that is not a number becomes 0 through atoi, which keeps every movement.
    if (!hideZeroRead_) {
      hideZero_ = std::atoi(quarn::GETCONFIG("AP_HideValue", "G", "G", "0").c_str());
      hideZeroRead_ = true;
    }
    setUp.globalFilter = ListFilter();
    return setUp;
  }

  // Runs in a fixed order: the supplier is read before its currency captions the first tab, and
  // the figures come last because they depend on the supplier, the period and the tab in front.
  int OpenedList() override {
    runtime::Window& w = Window();
    for (const char* figure : kFigureFields) w[figure].SetPicture(InquiryAmountPicture());
    ReadSupplierAgain();
    const quarn::APSupplier& supplier = quarn::APS4();
    runtime::Control& list = w["?LIST"];
    runtime::ListFormat format = list.Format();
    // Column 5 is element 4 of the format. The at() call throws if the list has fewer columns,
    // instead of writing outside the vector.
    format.Columns().at(kNetAmountColumn - 1).picture = InquiryAmountPicture();
    // The picture was changed in a local copy of the format; the control takes it over with this
    // call.
    list.SetFormat(format.Text());
    w["?TAB1"].SetText(supplier.CurrencyID.Clipped());
    w["?TAB2"].SetText(quarn::GLO_CCY1().Clipped());
    w["?TAB3"].SetText(quarn::GLO_CCY2().Clipped());
    // When both currencies are the same, the third tab would repeat the second, so it is hidden.
    w["?TAB3"].SetHidden(quarn::GLO_CCY1() == quarn::GLO_CCY2());
    ShowPeriodAndEntityTexts();
    AddDropLists(kDropLists);
    ShowFigures();
    return kBenign;
  }

  // The window's own three buttons are dealt with here and end in kNotify; every other control
  // goes on to the base class.
  int TakeAcceptedFirst() override {
    int field = Window().Field();
    if (field == Control("?BUTTON6")) return OpenFromMovement(&OpenAllocations);
    if (field == Control("?BUTTON7")) return OpenFromMovement(&WITHPAY_AP);
    if (field == Control("?BUTTON8")) {
      PrintInquiry("1010030", "", "Master AP Supplier Statement");
      return kNotify;
    }
    return ListWindow::TakeAcceptedFirst();
  }

 private:
  // Static because OpenFromMovement takes a plain function pointer, the form WITHPAY_AP also has.
  // It finds the window through current_ and may therefore be called only from within
  // OpenFromMovement.
  static void OpenAllocations() {
    const core::ProcedureValue arguments[] = {static_cast<long long>(current_->periodID_),
                                              std::string(current_->entityID_.Clipped())};
    OpenNeighbour("TAP_ALLOCATED", arguments);
  }

  // Update comes before the opening because the opened window works on the movement in the vAPMov
  // buffer. current_ is set just for the duration of the call, and the list is reset afterwards.
  int OpenFromMovement(void (*open)()) {
    Update();
    current_ = this;
    open();
    current_ = nullptr;
    Reset(false);
    return kNotify;
  }

  // The movements of the supplier, period and entity the list shows; the hide-zero
  // setting h keeps every movement (0), those with a net amount (1) or none (else).
  std::string ListFilter() const {
    // With the setting 0 the last condition reads 0 = 0 and holds for every row; with 1 it comes
    // down to NetAmt <> 0; with 2 both 2 = 0 and 2 = 1 fail, so the list stays empty.
    return "vAP5.\"SUPPID\" = " + core::SqlString(quarn::APS4().SuppID.Clipped()) +
           " AND vAP5.\"PeriodID\" = " + std::to_string(periodID_) +
           " AND vAP5.\"EntityID\" = " + core::SqlString(entityID_.Clipped()) + " AND (" +
           std::to_string(hideZero_) + " = 0 OR (" + std::to_string(hideZero_) +
           " = 1 AND vAP5.\"NetAmt\" <> 0))";
  }

  // Gathers the members into the input for the statement's SQL. The previous closing rate and the
  // end date are those of the last ReadPeriods, which must have run for the same period first.
  StatementRequest Request(int tab) const {
    return StatementRequest{.tab = tab,
                            .supplier = quarn::APS4().SuppID.Clipped(),
                            .supplierCurrency = quarn::APS4().CurrencyID.Clipped(),
                            .ccy1 = quarn::GLO_CCY1().Clipped(),
                            .ccy2 = quarn::GLO_CCY2().Clipped(),
                            .period = periodID_,
                            .entity = entityID_.Clipped(),
                            .previousClosingRateID = previousClosingRateID_,
                            .endDate = endDate_};
  }

  // The closing rates of the chosen period and the one before, and the chosen period's
  // end. A period without a row has no closing rate and no end: what an earlier choice
  // read is never used for another period.
  void ReadPeriods() {
    classlib::FileManager& periods = classlib::FileManager::ForFile("PXPERIOD");
    quarn::PXPeriod& period = quarn::PXP();
    records::ClearRecord(period);
    // The period before is found by number: for period 14 it is the row with id 13. If there is no
    // such row, the previous closing rate is 0.
    period.PeriodID = periodID_ - 1;
    previousClosingRateID_ =
        ReadByKey(periods, "PXP:KEY1") == classlib::kNoError ? period.ClosingRateID : 0;
    // Both reads share the one PXP buffer. The earlier rate has been copied out by now, and
    // reading the chosen period second leaves that period in the buffer.
    records::ClearRecord(period);
    period.PeriodID = periodID_;
    if (ReadByKey(periods, "PXP:KEY1") == classlib::kNoError) {
      closingRateID_ = period.ClosingRateID;
      // A period whose end is not filled in has no end either.
      if (period.EndDate.IsEmpty()) {
        endDate_.reset();
      } else {
        endDate_ = period.EndDate;
      }
    } else {
      closingRateID_ = 0;
      endDate_.reset();
    }
    runtime::Window& w = Window();
    // A rate of 0 stands for a missing row as well as for a row without a rate. In both cases the
    // warning takes the place of the prompt and the rate field.
    bool missing = closingRateID_ == 0;
    w["?WARNING"].SetHidden(!missing);
    w["?PROMPT1"].SetHidden(missing);
    w["?LOC:CURRENCTXRPERIOD"].SetHidden(missing);
  }

  // The figures of the tab in front, then the buttons for the listed movement.
  void ShowFigures() {
    // Recomputes everything from the database on each call. An invalid plan leaves the columns,
    // currency_ and ccy_ as they were, and the figures take the values a new StatementFigures
    // starts with, so amounts of an earlier tab do not stay on display.
    runtime::Window& w = Window();
    // Has to precede Request, which passes on the closing rate and end date read here.
    ReadPeriods();
    int tab = w["?SHEET1"].Choice();
    StatementPlan plan = PlanStatement(Request(tab));
    StatementFigures figures;
    if (plan.valid) {
      ShowBasisColumns(w["?LIST"], tab, kBasisColumns);
      currency_ = plan.currency;
      ccy_ = plan.ccy;
      // One answer per query, in the order of the plan's queries, since FiguresOf gets them as a
      // bare list with nothing to tell them apart but position.
      std::vector<core::Decimal> answers;
      for (const StatementQuery& query : plan.queries)
        answers.push_back(quarn::QueryNumber(query.sql, quarn::SqlFailure::Stop()));
      figures = FiguresOf(plan, answers);
    }
    beginning_ = figures.beginning;
    totalDebit_ = figures.totalDebit;
    totalCredit_ = figures.totalCredit;
    realisedDebit_ = figures.realisedDebit;
    realisedCredit_ = figures.realisedCredit;
    reversalDebit_ = figures.reversalDebit;
    reversalCredit_ = figures.reversalCredit;
    unrealisedDebit_ = figures.unrealisedDebit;
    unrealisedCredit_ = figures.unrealisedCredit;
    ending_ = figures.ending;
    w.Display();
    // Posted, not called: SetButtons runs when TakeEvent receives this accept, after the present
    // event is finished.
    w.Post(runtime::event::kAccepted, Control("?LIST"));
  }

  // Both buttons act on a listed movement: payments and other payers have allocations,
  // invoices and credit adjustments payments.
  void SetButtons() {
    runtime::Window& w = Window();
    // Counts with the statement's own filter, with tab 1 whichever tab is in front. The list can
    // be empty although this count is not, because its filter may leave out movements without a
    // net amount; hence the further checks on the list's records and selection.
    core::LONG movements = quarn::QueryCount(
        "select count(*)" + StatementMovementFilter(Request(1)), quarn::SqlFailure::Stop());
    bool listed = movements != 0 && Browse().Records() != 0 && Browse().Selected() != 0;
    core::SHORT kind = 0;
    if (listed) {
      // The fetch puts the selected row into the buffers and with it the key for the read that
      // follows. If the movement can no longer be read, listed turns false and the buttons are set
      // as for an empty list.
      Browse().FetchQueue(Browse().Selected());
      listed =
          ReadByKey(classlib::FileManager::ForFile("VAPMOV"), "vAP5:No_") == classlib::kNoError;
      kind = quarn::vAP5().transcode;
    }
    StatementButtons buttons = ButtonsFor(listed, kind);
    w["?BUTTON6"].SetDisabled(!buttons.invoicesToPay);
    w["?BUTTON7"].SetDisabled(!buttons.paidWith);
  }

  // The list is set up first, because its filter holds the old period and entity as literal text;
  // resetting alone would load the old rows again. The figures follow through the posted accept on
  // the sheet.
  void TakeNewPeriodOrEntity() {
    SetUpAgain(0);
    Browse().Reset(1);
    Browse().ResetQueue();
    ShowPeriodAndEntityTexts();
    Reset(true);
    Window().Post(runtime::event::kAccepted, Control("?SHEET1"));
  }

  // The drop lists' entries of the chosen period and entity.
  void ShowPeriodAndEntityTexts() {
    periodText_ = PeriodDescription(periodID_);
    entityText_ = EntityDescription(entityID_.Clipped());
  }

  // Null except while OpenFromMovement runs. Being thread-local, it keeps statements open on
  // different threads from seeing each other's window.
  static inline thread_local SupplierStatement* current_ = nullptr;

  core::CSTRING<26> periodText_;
  core::CSTRING<51> entityText_;
  core::LONG periodID_ = 0;
  core::CSTRING<11> entityID_;
  // Holds 3 until the first valid plan sets it; the report reads it under the name CCY_.
  core::SHORT ccy_ = 3;
  core::STRING<3> currency_;
  core::LONG closingRateID_ = 0, previousClosingRateID_ = 0;
  // Empty means the period has no end, which keeps that case apart from any real date.
  std::optional<core::Date> endDate_;
  int hideZero_ = 0;
  bool hideZeroRead_ = false;
  // The figures of the tab last shown, with four decimals. ShowFigures overwrites all ten
  // together, so a print matches the tab on screen.
  core::PDECIMAL<19, 4> beginning_, totalDebit_, totalCredit_, realisedDebit_, realisedCredit_,
      reversalDebit_, reversalCredit_, unrealisedDebit_, unrealisedCredit_, ending_;
};

// Registered during static initialisation. The empty parameter list fits a window that receives
// its supplier through the APSupplier buffer.
const ExportRegistration kExport("TSUPPSTATEMENT", "()", &ExportedWindow<&TSUPPSTATEMENT>);

}  // namespace

// The caller must have filled the APSupplier buffer beforehand; without a supplier there the list
// filter and the figures have nothing to select by.
void TSUPPSTATEMENT() {
  classlib::RunWindow<SupplierStatement>(kProfile);
}

}  // namespace torva
