// TAPAPPROVAL: the approval rows of the current login that wait for it in its sites,
// entities and current period, on documents of the five AP kinds that are neither void
// nor approved and whose chain allows this approver now. Approve runs the document's
// checks and ticks the row; Approve All hands the list to the database, which ticks the
// rows whose documents pass the same checks. Three buttons show the highlighted
// document's payment schedule, its new payment schedule and its allocations.

#include <memory>
#include <string>

#include "platform/access/Access.h"
#include "platform/core/Date.h"
#include "platform/core/Picture.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/WindowCounts.h"
#include "platform/quarn/records/PX.h"
#include "platform/quarn/records/RP.h"
#include "platform/records/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ListWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/NeighbourWindow.h"
#include "torva/frame/ReadByKey.h"
#include "torva/lookups/DocumentWindows.h"
#include "torva/posting/ApprovalChain.h"
#include "torva/posting/ApprovalChecks.h"
#include "torva/posting/PostingWindows.h"

namespace torva {
namespace {

using accesslib::RightEffect;
using classlib::level::kBenign;
using quarn::ColumnUse;
using quarn::RPT;

// Gives the neighbour window the form of a function without arguments, so that it can stand in the
// profile's calls beside the two schedule windows.
void OpenAllocationView() {
  OpenNeighbour("TAPPMTALLOCATION2");
}

// Shortens the many entries that name a field and the Read use but have no key of their own.
quarn::BrowseColumn Read(std::string_view field) {
  return {.field = field, .use = ColumnUse::Read};
}

// The browse runs over approval rows, not documents: each RPA row reaches its header through
// SiteID and Sys, and the header in turn leads to exchange period, type and supplier. The filter
// on RPT columns in PendingFilter relies on the first of these joins. Both approve rights hide
// their button when refused, independently of the disabling done for an empty list.
const ListProfile kProfile{
    .procedure = "TAPApproval",
    .resource = "torva$torva071",
    .rights = {.key = "TAPApproval",
               .rights = {{1, "Approve", {"?APPROVE"}, RightEffect::Hidden},
                          {2, "ApproveAll", {"?APPROVEALL"}, RightEffect::Hidden}}},
    .files = {"DUMMYTOTALS", "PXPERIOD", "PXPROJECTS", "RPTRANSHDR", "PXAPPROVALSETDTL",
              "VSUMRPTRANSDTL", "PXSETUP", "GLCOSTCENTER"},
    .browses =
        {{.file = "RPTRHDRAPPROVAL",
          .alias = "RPA",
          .list = "?LIST",
          .columns = {{.field = "RPT:TrDate"},
                      {.field = "RPT:TrNo", .key = "RPT:No_"},
                      {.field = "RPT:TrManualRef"},
                      {.field = "RPA:SiteID", .use = ColumnUse::Read, .key = "RPA:PK"},
                      Read("RPA:Sys"),
                      Read("RPA:ApproverNo"),
                      Read("RPA:ApproverID"),
                      Read("RPA:Approved"),
                      Read("RPA:GroupNo"),
                      Read("RPT:SiteID"),
                      Read("RPT:Sys"),
                      Read("RPT:PeriodID"),
                      Read("RPT:EntityID"),
                      Read("RPT:XRPeriod"),
                      Read("RPT:XRPeriodTax"),
                      Read("RPT:TrManualRef2"),
                      Read("RPT:TransCode"),
                      Read("RPT:SuppID"),
                      Read("RPT:TOP_days"),
                      Read("RPT:TaxCalc"),
                      Read("RPT:TaxInvoiceNo"),
                      Read("RPT:TaxInvoiceDate"),
                      Read("RPT:TaxSubmitDate"),
                      Read("RPT:CurrencyID"),
                      Read("RPT:Taxable"),
                      Read("RPT:Tax"),
                      Read("RPT:NetAmt"),
                      Read("RPT:Note"),
                      Read("RPT:Added_by"),
                      Read("RPT:Changed_by"),
                      Read("RPT:Posted"),
                      Read("RPT:Approved"),
                      Read("RPT:PriceID"),
                      Read("RPT:CustSellTo"),
                      Read("RPT:Void_"),
                      Read("RPT:ProjectID"),
                      Read("PXX3:XRPeriod"),
                      Read("PXX3:Date1"),
                      Read("PXX3:Date2"),
                      Read("PXX3:XRType"),
                      Read("RPT1:TrType"),
                      Read("RPT1:Description"),
                      Read("RPT1:UseProject"),
                      Read("APS4:SuppID"),
                      Read("APS4:SuppName"),
                      Read("APS4:Address"),
                      Read("APS4:City"),
                      Read("APS4:Phones")},
          .joins = {{.key = "RPT:PK", .alias = "RPT", .linkingFields = {"RPA:SiteID", "RPA:Sys"}},
                    {.key = "PXX3:KEY1", .alias = "PXX3", .linkingFields = {"RPT:XRPeriod"}},
                    {.key = "RPT1:PK", .alias = "RPT1", .linkingFields = {"RPT:TrType"}},
                    {.key = "APS4:KEY1", .alias = "APS4", .linkingFields = {"RPT:SuppID"}}},
          .locator =
              quarn::BrowseLocator{
                  .entry = "?LOCATOR", .prompt = "?LocatorPrompt", .clear = "?BUTTONLOCATORCLEAR"},
          .buttons = {.close = "?EXIT"}}},
    .calls = {{"?PAYMENTSCHEDULE", &TAPPMTSCH2},
              {"?NEWSCHEDULE", &TAPPMTSCHTEMP2},
              {"?PAYMENTALLOCATION", &OpenAllocationView}},
};

// The text must come in unescaped; it is escaped once here.
std::string Quoted(std::string_view value) {
  return "'" + core::SqlEscape(value) + "'";
}

// The list's where clause, from the login's context as the window opens.
std::string PendingFilter() {
  // Site and entity ranges include both ends. Approved is tested twice on purpose: on RPA it is
  // this approver's own row, on RPT the whole document. The function at the end is given the row's
  // ApproverNo and GroupNo, so a row can be pending for this login and still be held back until
  // its place in the chain is reached.
  return "RPT.\"SiteID\" >= " + Quoted(quarn::GLO_SiteID1().View()) +
         " and RPT.\"SiteID\" <= " + Quoted(quarn::GLO_SiteID2().View()) +
         " and RPT.\"EntityID\" >= " + Quoted(quarn::GLO_Entity1().View()) +
         " and RPT.\"EntityID\" <= " + Quoted(quarn::GLO_Entity2().View()) +
         " and RPT.\"PeriodID\" = '" + std::to_string(quarn::GLO_CurrentPeriod()) + "'" +
         " and RPA.\"ApproverID\" = " + Quoted(quarn::GLO_CurrentLogin().View()) +
         " and RPA.\"Approved\" = 0" +
         " and (RPT.\"TransCode\" = 1 or RPT.\"TransCode\" = 2 or RPT.\"TransCode\" = 12 or "
         "RPT.\"TransCode\" = 11 or RPT.\"TransCode\" = 32)" +
         " and RPT.\"Void_\" = 0 and RPT.\"Approved\" = 0" +
         " and DBA.PX_AllowedToApprove(RPT.SiteID,RPT.Sys,'RP',RPA.ApproverNo, RPA.GroupNo) = 1";
}

// Covers the same five kinds as PendingFilter; a kind added there needs its text here. Other
// values, such as a 0 in a cleared buffer, give an empty description.
std::string_view KindText(core::SHORT kind) {
  switch (kind) {
    case 1:
      return "Purchase Invoice";
    case 2:
      return "Purchase Return";
    case 11:
      return "Credit Adjustment";
    case 12:
      return "Payment";
    case 32:
      return "Debit Adjustment";
    default:
      return "";
  }
}

// The pending list notes whether its last fill found rows.
class PendingBrowse : public quarn::QRBSQL1 {
 public:
  // Holds a reference to the window's own flag, not a copy, so the window sees the outcome of a
  // fill without asking the browse.
  explicit PendingBrowse(bool& noRows) : noRows_(noRows) {}
  void BrowseRecordsFound() override { noRows_ = false; }
  void BrowseNoRecordsFound() override { noRows_ = true; }

 private:
  bool& noRows_;
};

class PendingApprovalList : public ListWindow {
 public:
  PendingApprovalList(const ListProfile& profile, runtime::Window& window)
      : ListWindow(profile, window) {
    // Ties the screen field to the member that ShowKindButtons fills.
    window.Bind("LOC:DESC", description_);
  }

  // The base handles the event first, and that may close the window; no control may be touched
  // after that, hence the IsOpen test. The row's details are followed only on events of the list,
  // while the kind buttons are set again after each event.
  int TakeEvent() override {
    int result = ListWindow::TakeEvent();
    runtime::Window& w = Window();
    if (!w.IsOpen()) return result;
    if (w.Field() == Control("?LIST")) FollowHighlightedRow();
    ShowKindButtons();
    return result;
  }

  // Takes back the two counts set in OpenedList before the base closes down.
  int Kill() override {
    quarn::SETCOUNTWINDOW(0);
    quarn::SETCOUNTPENDAPPROVAL(0);
    return ListWindow::Kill();
  }

 protected:
  std::unique_ptr<quarn::QRBSQL1> MakeBrowse(size_t) override {
    return std::make_unique<PendingBrowse>(noRows_);
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
    // The globals are read at this moment; a later change of site range or period does not alter a
    // filter already set.
    setUp.globalFilter = PendingFilter();
    return setUp;
  }

  int OpenedList() override {
    quarn::SETCOUNTWINDOW(1);
    quarn::SETCOUNTPENDAPPROVAL(1);
    runtime::Window& w = Window();
    w.SetCaption("AP Pending Approval for User : " +
                 std::string(core::Clip(quarn::GLO_CurrentLogin().View())) + " / " +
                 accesslib::ds_CurrentName(quarn::AppNumQueue()));
    // A setting of 4 shows the amounts with four decimals, any other value with two.
    std::string amounts = quarn::GLO_APPicturePrice() == 4 ? "@n-25.4" : "@n-25.2";
    for (const char* amount : {"?RPT:Taxable", "?RPT:Tax", "?RPT:NetAmt"})
      w[amount].SetPicture(amounts);
    Browse().SetFetchRecord(1);
    // ApproveAll relies on this numbering: column 1 is the date, and only then is the locator read
    // as a date.
    Browse().SetSortColumn(1);  // by date first
    return kBenign;
  }

  // Both approve buttons are handled here and answered with kNotify, so the base does not see
  // them. Update runs first, before the code reads the row's buffers.
  int TakeAcceptedFirst() override {
    int field = Window().Field();
    if (field == Control("?APPROVE")) {
      Update();
      Approve();
      return classlib::level::kNotify;
    }
    if (field == Control("?APPROVEALL")) {
      Update();
      ApproveAll();
      return classlib::level::kNotify;
    }
    return ListWindow::TakeAcceptedFirst();
  }

 private:
  // The approve buttons follow the list's last fill; the chain's key and the project
  // follow a change of document.
  void FollowHighlightedRow() {
    runtime::Window& w = Window();
    // The buttons are set before the early return, so they follow an empty list as well as a
    // repeated document.
    w["?APPROVE"].SetDisabled(noRows_);
    w["?APPROVEALL"].SetDisabled(noRows_);
    // An empty list leaves no document to follow. The number comparison keeps repeated events on
    // one document from reading the header, the chain key and the project again.
    if (noRows_ || RPT().TrNo == lastNumber_) return;
    lastNumber_ = RPT().TrNo.View();
    // The whole header, for the panel's entry time and the checks.
    ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR"), "RPT:PK");
    // Remembers the chain as the user saw it on reaching this document. Approve hands the key to
    // CheckBeforeApproval, which can answer that the list has changed since.
    seenKey_ = ApprovalChain::CurrentKey(core::Clip(RPT().SiteID.View()), RPT().Sys);
    // UseProject comes from the joined type row. The project has to be read separately because it
    // is not among the browse's joins, and its description is shown from the PXP2 buffer.
    if (quarn::RPT1().UseProject == 1) {
      quarn::PXProjects& project = quarn::PXP2();
      records::ClearRecord(project);
      project.ProjectID = RPT().ProjectID;
      if (ReadByKey(classlib::FileManager::ForFile("PXPROJECTS"), "PXP2:KEY1") ==
          classlib::kNoError)
        ShowProject(true);
    } else {
      ShowProject(false);
    }
  }

  // Prompt, number and description are switched together, so no label is left without its value.
  void ShowProject(bool shown) {
    runtime::Window& w = Window();
    for (const char* control : {"?ProjectPrompt", "?RPT:ProjectID", "?PXP2:Description"})
      w[control].SetHidden(!shown);
  }

  void ShowKindButtons() {
    runtime::Window& w = Window();
    core::SHORT kind = RPT().TransCode;
    // Kinds 1 and 11 show the payment schedule alone. Kind 32 shows the allocations, and the new
    // schedule too when both PriceID and CustSellTo are filled; with either blank it shows the
    // allocations only. Kinds 2 and 12 also show only the allocations.
    bool scheduled = kind == 1 || kind == 11;
    bool couple = kind == 32 && !RPT().PriceID.IsBlank() && !RPT().CustSellTo.IsBlank();
    w["?PAYMENTSCHEDULE"].SetHidden(!scheduled);
    w["?NEWSCHEDULE"].SetHidden(scheduled || !couple);
    w["?PAYMENTALLOCATION"].SetHidden(scheduled);
    description_ = KindText(kind);
    // Redraws this one field, as the method runs after each event.
    w.Display(w.Equate("?LOC:DESC"));
  }

  void Approve() {
    // Taken before the checks, so the tick goes to the highlighted row's approver number whatever
    // the checks do to the buffer.
    core::SHORT approverNo = quarn::RPA().ApproverNo;
    // A refusal leaves list and position alone. A changed list is filled again without a tick, so
    // the user has to press Approve once more on what is now shown. Only a pass ticks, and the
    // refill then applies the pending filter afresh.
    switch (CheckBeforeApproval(seenKey_)) {
      case ApprovalCheck::Refused:
        return;
      case ApprovalCheck::ListChanged:
        Reset(true);
        return;
      case ApprovalCheck::Passed:
        ApprovalChain::Tick(core::Clip(RPT().SiteID.View()), RPT().Sys, approverNo);
        Reset(true);
        return;
    }
  }

  void ApproveAll() {
    quarn::PXPeriod& period = quarn::PXP();
    records::ClearRecord(period);
    period.PeriodID = quarn::GLO_CurrentPeriod();
    // A period found with an AP_Status other than 0 ends here, before a statement is sent.
    if (ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") == classlib::kNoError &&
        period.AP_Status != 0)
      return;
    int sort = Browse().SortColumn();
    std::string locator = Browses()->LocatorText();
    std::string pattern;
    // Without a locator the call carries an empty pattern and today's date.
    core::Date date = core::Date::Today();
    if (!locator.empty()) {
      // The locator becomes a LIKE-style prefix: "INV" is sent as "INV%", while "%12" already
      // starts with the wildcard and stays as typed.
      pattern = locator.starts_with("%") ? locator : locator + "%";
      if (sort == 1) {
        // Parsed once and kept for later calls. Typed text that does not parse, or parses to an
        // empty date, leaves today in place; the pattern is sent either way.
        static const core::Picture kLocatorDate = *core::Picture::Parse("@D10-");
        if (auto typed = kLocatorDate.ParseDate(locator); typed && !typed->IsEmpty()) date = *typed;
      }
    }
    // The arguments are positional: site range, entity range, period, login, the three
    // must-allocate settings, then date, pattern and sort column. The last three describe the
    // list's locator and order, and the ranges repeat those of PendingFilter, so a change to what
    // the list shows has to be matched here.
    std::string call = quarn::SqlCall("NoResultCall \"DBA\".RP_APApproveAll")
                           .Text(quarn::GLO_SiteID1().View())
                           .Text(quarn::GLO_SiteID2().View())
                           .Text(quarn::GLO_Entity1().View())
                           .Text(quarn::GLO_Entity2().View())
                           .Number(static_cast<long long>(quarn::GLO_CurrentPeriod()))
                           .LoginAsHeld()
                           .Number(static_cast<long long>(quarn::GLO_APMustAllocatePmt()))
                           .Number(static_cast<long long>(quarn::GLO_APMustAllocateAdj()))
                           .Number(static_cast<long long>(quarn::GLO_APMustAllocateRet()))
                           .Date(date)
                           .Text(pattern)
                           .Number(static_cast<long long>(sort));
    quarn::SendStatement(call);
    // Runs whatever the statement's outcome, so the list shows the state the database is left in.
    Reset(true);
  }

  core::CSTRING<51> description_;
  // The document FollowHighlightedRow last handled; blank until the first one.
  core::CSTRING<16> lastNumber_;
  // Belongs to the document in lastNumber_ and is renewed together with it.
  core::LONG seenKey_ = 0;
  // Starts true, so the list counts as empty until a fill reports rows.
  bool noRows_ = true;
};

const ExportRegistration kExport("TAPAPPROVAL", "()", &ExportedWindow<&TAPAPPROVAL>);

}  // namespace

void TAPAPPROVAL() {
  classlib::RunWindow<PendingApprovalList>(kProfile);
}

}  // namespace torva
