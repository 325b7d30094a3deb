/*
 * Runs the common part of the AP document lists: it filters the rows, works out which buttons the
 * highlighted document allows, and carries out posting, voiding, renumbering and printing. Events
 * enter through TakeEvent, which wraps the base list's handling with hooks, while pressed buttons
 * reach TakeAcceptedFirst and its table of registered actions. The button state is built from the
 * row, the period and the login's rights, which are read separately and kept as members.
 * FollowPeriodRule refreshes the period that FollowDocumentState then uses. Most actions work on
 * the shared RPT record, so it must hold the highlighted document when they start.
 */
#include "torva/posting/DocumentListWindow.h"

#include <string>
#include <utility>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/GETDETAILAPPROVED.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/WindowCounts.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Keys.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DocumentListUpdate.h"
#include "torva/frame/ReadByKey.h"
#include "torva/numbering/NumberingWindows.h"
#include "torva/posting/ApprovalChain.h"
#include "torva/posting/ListPosting.h"
#include "torva/posting/PostingWindows.h"
#include "torva/settings/APDefaults.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;
using quarn::RPT;

// The extra forms alone, so index 0 here is index 1 in kPrintButtons. Keep the two lists in the
// same order.
constexpr const char* kPrintForms[4] = {"?PRINT2_", "?PRINT3_", "?PRINT4_", "?PRINT5_"};
constexpr const char* kPrintButtons[5] = {"?PRINT", "?PRINT2_", "?PRINT3_", "?PRINT4_", "?PRINT5_"};

std::string Quoted(std::string_view value) {
  return "'" + core::SqlEscape(value) + "'";
}

}  // namespace

// The four extra print rights lie side by side from `print2`: with print2 at 20, Print2 to Print5
// take 20 to 23. HeldRights reads them by the same rule, so the two must change together.
RightsProfile DocumentRightsProfile(std::string_view key, const DocumentRightPositions& at) {
  RightsProfile profile{.key = key,
                        .rights = {{at.insert, "Insert"},
                                   {at.change, "Change"},
                                   {at.remove, "Delete"},
                                   {at.postUnpost, "Post/Unpost"},
                                   {at.print, "Print"},
                                   {at.restrictChangeNo, "Restrict ChangeNo"},
                                   {at.voiding, "Void"},
                                   {at.print2, "Print2"},
                                   {at.print2 + 1, "Print3"},
                                   {at.print2 + 2, "Print4"},
                                   {at.print2 + 3, "Print5"},
                                   {at.approve, "Approve"},
                                   {at.price, "Price"},
                                   {at.preview, "Preview"},
                                   {at.reprint, "Reprint"}}};
  // Position 0 means that the list has no such right; HeldRights then reports it as not held.
  if (at.createInvoice != 0) profile.rights.push_back({at.createInvoice, "Create Invoice"});
  return profile;
}

DocumentListWindow::DocumentListWindow(const ListProfile& profile, const DocumentListProfile& list,
                                       runtime::Window& window)
    : ListWindow(profile, window), list_(list) {}

int DocumentListWindow::TakeEvent() {
  // The header form the list opens takes the kind and the login's default type.
  quarn::GLO_TransCode() = list_.transCode;
  quarn::GLO_RPTRType() = quarn::GLO_APDefaultJournalType();
  runtime::Window& w = Window();
  // A right click on a print button starts batch printing and ends the event here, so neither the
  // base list nor the hooks see it. Other right clicks go on as usual.
  if (w.Event() == runtime::event::kAlertKey && w.Keycode() == runtime::key::kMouseRight &&
      TakeBatchPrint(w.Field()))
    return kBenign;
  BeforeListEvent();
  int result = ListWindow::TakeEvent();
  // The base handling may have closed the window, and its controls can't be used after that.
  if (!w.IsOpen()) return result;
  if (list_.tabbed && w.Field() == Control("?SHEET1") && w.Event() == runtime::event::kNewSelection)
    TakeTabChange();
  AfterListEvent();
  return result;
}

// Registered actions are tried first, then preview and the print buttons, and what is left goes to
// the base list. Update runs before an action so that it works on the current row.
int DocumentListWindow::TakeAcceptedFirst() {
  int field = Window().Field();
  for (const Button& button : buttons_) {
    if (field != Control(button.control)) continue;
    Update();
    button.action();
    return kNotify;
  }
  if (field == Control("?PREVIEW")) return Print(0);
  // Button index 0 is the plain print, which is form 1, because form 0 stands for the preview.
  for (int form = 0; form < 5; ++form)
    if (field == Control(kPrintButtons[form])) return Print(form + 1);
  return ListWindow::TakeAcceptedFirst();
}

std::unique_ptr<quarn::QRBSQL1> DocumentListWindow::MakeBrowse(size_t) {
  return std::make_unique<StatusIconBrowse>(noRows_, list_.icons);
}

// The first entry for a control wins in TakeAcceptedFirst, so registering the same control again
// has no effect.
void DocumentListWindow::OnButton(const char* control, Action action) {
  buttons_.push_back({control, std::move(action)});
}

// Only approval differs between the lists and is passed in. Voiding from the button also looks at
// the approval of the document's details.
void DocumentListWindow::OnDocumentButtons(Action approve) {
  OnButton("?APPROVE", std::move(approve));
  OnButton("?POST", [this] { PostOrUnpost(); });
  OnButton("?VOID", [this] { VoidDocument(true); });
  OnButton("?CHANGETRNO", [this] { ChangeNumber(); });
}

quarn::BrowseSetUp DocumentListWindow::HeaderFormSetUp(size_t index, std::string filter,
                                                       void (*form)()) {
  quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
  setUp.globalFilter = std::move(filter);
  // Replaces the base list's form call so that the header form opens with this list's kind, and
  // notes its closing for FormClosed. The function captures this window, so the set-up must not
  // outlive it.
  setUp.form = [this, form] {
    DocumentListUpdate(list_.transCode, form);
    formClosed_ = true;
  };
  return setUp;
}

// Reading the flag also clears it, so each closing is reported once.
bool DocumentListWindow::FormClosed() {
  return std::exchange(formClosed_, false);
}

// KillDocumentList undoes the window count and the access entry made here, so both need the same
// procedure name.
void DocumentListWindow::OpenedDocumentList(std::string_view procedure) {
  quarn::SETCOUNTWINDOW(1);
  quarn::MYACCESSECURITY(1, procedure);
  LoadAPDefaults();
}

int DocumentListWindow::KillDocumentList(std::string_view procedure) {
  quarn::SETCOUNTWINDOW(0);
  quarn::MYACCESSECURITY(2, procedure);
  return ListWindow::Kill();
}

void DocumentListWindow::ShowStatusIconNames() {
  runtime::Window& w = Window();
  w["?LIST"].SetIconName(1, "~ ");
  w["?LIST"].SetIconName(2, "~Print.ico");
  w["?LIST"].SetIconName(3, "~Wizcncl.ico");
  w["?LIST"].SetIconName(4, "~yes3.ico");
}

// The names are bound to fields of the shared record, so an expression that uses them follows
// whichever row is loaded there.
void DocumentListWindow::BindHeaderNames() {
  BindName("RPT:TransCode", &RPT().TransCode);
  BindName("RPT:SiteID", &RPT().SiteID);
  BindName("RPT:Sys", &RPT().Sys);
  BindName("RPT:TaxInvoiceDate", &RPT().TaxInvoiceDate);
  BindName("RPT:SuppID", &RPT().SuppID);
  BindName("RPT:TrType", &RPT().TrType);
}

// Must run before ShowPrintAndPost, which takes the print and reprint texts from `labels_`.
void DocumentListWindow::ShowPrintLabels() {
  labels_ = DocumentPrintLabels::Read(list_.printouts);
  runtime::Window& w = Window();
  w["?PRINT"].SetText(labels_.print);
  for (int form = 0; form < 4; ++form)
    if (list_.emptyFormLabels || !labels_.forms[form].empty())
      w[kPrintForms[form]].SetText(labels_.forms[form]);
  // Without this alert the right click would not arrive as the key event that TakeEvent turns into
  // batch printing.
  for (const char* print : kPrintButtons) w[print].Alert(runtime::key::kMouseRight);
}

void DocumentListWindow::ShowButton(const char* control, const ButtonState& state) {
  runtime::Window& w = Window();
  w[control].SetHidden(!state.visible);
  w[control].SetDisabled(!state.enabled);
}

void DocumentListWindow::ShowPrintAndPost(const bool printFormShown[4], bool unpost,
                                          bool reprintLabel) {
  runtime::Window& w = Window();
  for (int form = 0; form < 4; ++form) w[kPrintForms[form]].SetHidden(!printFormShown[form]);
  w["?POST"].SetText(unpost ? "&Unpost" : "&Post");
  w["?PRINT"].SetText(reprintLabel ? labels_.reprint : labels_.print);
}

// Limits the list to its document kind, the chosen site and entity ranges, the current period and
// the document types granted to the login. A tabbed list also keeps to the system or non-system
// types of the open tab.
std::string DocumentListWindow::TabFilter() const {
  return "RPT.\"TransCode\" = '" + std::to_string(list_.transCode) +
         "'"
         " AND RPT.\"SiteID\">= " +
         Quoted(quarn::GLO_SiteID1().View()) +
         " AND RPT.\"SiteID\" <= " + Quoted(quarn::GLO_SiteID2().View()) +
         " AND RPT.\"EntityID\" >= " + Quoted(quarn::GLO_Entity1().View()) +
         " AND RPT.\"EntityID\" <= " + Quoted(quarn::GLO_Entity2().View()) +
         " AND RPT.\"PeriodID\" = " + std::to_string(quarn::GLO_CurrentPeriod()) +
         " AND exists(select * from DBA.RPTrTypeUsers t where t.TrType=RPT.\"TrType\" and "
         "t.LoginID=" +
         Quoted(quarn::GLO_CurrentLogin().View()) + ")" +
         (list_.tabbed ? " AND RPT1.\"System_\"='" + std::to_string(tab_) + "'" : "");
}

// Repeats the conditions of TabFilter as a count, so a condition changed in one must be changed in
// the other. Otherwise the buttons could be told of rows that the tab doesn't show.
core::LONG DocumentListWindow::DocumentsOfTab() const {
  std::string query =
      "select Count(*) from DBA.RPTransHdr a,DBA.RPTRType b,DBA.RPTrTypeUsers c where "
      "a.TRType=b.TRType and b.TRType=c.TRType and a.SiteID>='" +
      core::SqlEscape(quarn::GLO_SiteID1().View()) + "' and a.SiteID<='" +
      core::SqlEscape(quarn::GLO_SiteID2().View()) + "' and a.EntityID>='" +
      core::SqlEscape(quarn::GLO_Entity1().View()) + "' and a.EntityID<='" +
      core::SqlEscape(quarn::GLO_Entity2().View()) + "' and a.PeriodID='" +
      std::to_string(quarn::GLO_CurrentPeriod()) +
      "' and a.\"TransCode\" = " + std::to_string(list_.transCode) + " and c.\"LoginID\" = '" +
      core::SqlEscape(quarn::GLO_CurrentLogin().View()) +
      "' AND b.System_=" + (tab_ == 1 ? "1" : "0");
  return quarn::QueryCount(query, quarn::SqlFailure::Stop());
}

void DocumentListWindow::TakeTabChange() {
  // The second tab gives 1, the system types; any other choice gives 0.
  core::SHORT tab = Window()["?SHEET1"].Choice() == 2 ? 1 : 0;
  if (tab == tab_) return;
  // Must be set before the browse is set up again, because TabFilter reads it. The selection event
  // posted at the end makes the window react to the new current row.
  tab_ = tab;
  SetUpAgain(0);
  Browse().Reset(1);
  Browse().ResetQueue();
  Window().Post(runtime::event::kNewSelection, Control("?LIST"));
}

DocumentListRights DocumentListWindow::HeldRights() {
  accesslib::WindowRights& rights = Rights();
  const DocumentRightPositions& at = list_.rights;
  DocumentListRights held{
      .insert = rights.Holds(at.insert),
      .change = rights.Holds(at.change),
      .remove = rights.Holds(at.remove),
      .postUnpost = rights.Holds(at.postUnpost),
      .print = rights.Holds(at.print),
      .restrictChangeNo = rights.Holds(at.restrictChangeNo),
      .voiding = rights.Holds(at.voiding),
      .approve = rights.Holds(at.approve),
      .price = rights.Holds(at.price),
      .preview = rights.Holds(at.preview),
      .createInvoice = at.createInvoice != 0 && rights.Holds(at.createInvoice),
      .reprint = rights.Holds(at.reprint),
      .supervisor = accesslib::ds_CurrentLevel(quarn::AppNumQueue()) == 3,
      .changeNoGroup = core::Upper(core::Clip(quarn::GLO_CurrentUserGroup().View())) == "CHANGENO",
      .useFormSet = quarn::GLO_APUseFormSet() == 1};
  for (size_t form = 0; form < 4; ++form) held.printForms[form] = rights.Holds(at.print2 + form);
  return held;
}

// Gathers what the button rules need to know about the highlighted document. With no rows, or in a
// period that is missing or not open for AP, it returns early and leaves the remaining facts at
// their defaults.
DocumentListRow DocumentListWindow::ReadDocumentRow(const ListPeriod& period, bool noRows) {
  DocumentListRow row{.none = noRows};
  if (noRows) return row;
  row.voided = RPT().Void_ != 0;
  row.printed = RPT().Printed != 0;
  if (!period.found || period.apStatus != 0) return row;
  // Read again by its key because another user may have approved, posted or voided the document
  // since the list was filled. If it is not found, the void and print flags from the list row
  // stand.
  row.headerFound =
      ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR"), "RPT:PK") == classlib::kNoError;
  if (row.headerFound) {
    row.approved = RPT().Approved == 1;
    row.posted = RPT().Posted != 0;
    row.voided = RPT().Void_ != 0;
    row.printed = RPT().Printed != 0;
    // Tells a document with some details approved from one approved as a whole: Approved 0 with a
    // detail result of 1 counts as partly approved.
    row.partlyApproved =
        !row.approved && quarn::GETDETAILAPPROVED(RPT().SiteID.View(), RPT().Sys, "RP") == 1;
    if (list_.tabbed) {
      row.systemType = quarn::RPT1().System_ == 1;
      row.tabHasRows = DocumentsOfTab() != 0;
    }
  }
  ApprovalChain chain = ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys);
  // The approver and group numbers are kept for later use and are refreshed only here, past both
  // early returns.
  approverNo_ = chain.ApproverNo();
  groupNo_ = chain.GroupNo();
  row.loginApprover = row.loginOwnsRow = chain.IsApprover();
  row.loginRowApproved = chain.LoginApproved();
  return row;
}

void DocumentListWindow::ShowDocumentButtons(const DocumentListButtons& b) {
  // Changed on a copy, so the list's own ban on inserting doesn't alter the computed state.
  ButtonState insert = b.insert;
  if (list_.insertOff) insert.enabled = false;
  ShowButton("?INSERT", insert);
  ShowButton("?CHANGE", b.change);
  ShowButton("?DELETE", b.remove);
  ShowButton("?PREVIEW", b.preview);
  ShowButton("?APPROVE", b.approve);
  ShowButton("?GROUP1", b.printGroup);
  ShowButton("?PRINT", b.print);
  ShowButton("?GROUPREPRINT", b.reprintGroup);
  ShowButton("?POST", b.post);
  if (list_.invoicing) {
    ShowButton("?CREATEINV", b.createInvoice);
    ShowButton("?BATCHTAXINV", b.batchTaxInvoice);
  }
  if (list_.createButton) ShowButton(list_.createButton, b.createInvoice);
  ShowButton("?GROUP3", b.printForms);
  ShowButton("?VOID", b.voiding);
  ShowButton("?CHANGETRNO", b.changeNo);
  ShowPrintAndPost(b.printFormShown, b.unpost, b.reprintLabel);
}

void DocumentListWindow::FollowPeriodRule() {
  period_ = ReadListPeriod();
  // The period rule is applied to a copy, so `state_` still holds the last full result, which
  // FollowDocumentState compares with for the columns.
  DocumentListButtons before = state_;
  ApplyDocumentPeriodRule(period_, before);
  ShowDocumentButtons(before);
}

// Pass false to work out the buttons again from the row already read, for instance when only the
// rights may have changed. The period is not read here.
void DocumentListWindow::FollowDocumentState(bool readRow) {
  if (readRow) row_ = ReadDocumentRow(period_, noRows_);
  bool priceBefore = state_.netAmountShown;
  state_ = DocumentListState(row_, period_, HeldRights());
  ShowDocumentButtons(state_);
  // The columns are rebuilt only when the price right changes what is shown, or the first time,
  // when there is nothing to compare with.
  if (state_.netAmountShown != priceBefore || !columnsShown_) {
    ShowColumns(state_.netAmountShown);
    columnsShown_ = true;
  }
}

// Approved or posted documents are left alone without a message. With `byRows`, a document with
// any detail approval is left alone too. No is the default answer, since voiding can't be undone.
void DocumentListWindow::VoidDocument(bool byRows) {
  if (RPT().Approved != 0 || RPT().Posted != 0) return;
  if (byRows && quarn::GETDETAILAPPROVED(RPT().SiteID.View(), RPT().Sys, "RP") != 0) return;
  if (runtime::Message("Are you sure you want to void this record ?|Voided records can not be "
                       "restored.",
                       "Void", runtime::icon::kQuestion,
                       runtime::button::kYes | runtime::button::kNo,
                       runtime::button::kNo) != runtime::button::kYes)
    return;
  StoreHeaderFlag(HeaderFlag::Void, 1);
  Refresh();
}

// One button serves both directions, chosen by the Posted flag. Without a journal only the flag is
// stored; otherwise the checks must pass before the posting window opens.
void DocumentListWindow::PostOrUnpost() {
  if (RPT().Posted == 1) {
    // A refused unpost leaves the row as it was read.
    if (RPT().Approved == 1 && !Unpost()) return;
    Refresh();
    return;
  }
  if (WithoutJournal()) {
    StoreHeaderFlag(HeaderFlag::Posted, 1);
  } else {
    if (!PostingChecksPass()) return;
    if (MayPost()) POSTBATCH_AP();
  }
  Refresh();
}

// The new number can move the document within the list, so the list is reset before the row is
// refreshed. The posted selection event then lets the buttons follow.
void DocumentListWindow::ChangeNumber() {
  CHANGETRNO_AP();
  Reset(false);
  Refresh();
  Window().Post(runtime::event::kNewSelection, Control("?LIST"));
}

// False when refused.
bool DocumentListWindow::Unpost() {
  bool withoutJournal = WithoutJournal();
  // Once the generated journal is itself posted in the ledger, the document can't be unposted. A
  // document without a journal skips this test, and the list's own MayUnpost is asked last.
  if (!withoutJournal && JournalPosted(core::Clip(RPT().TrNo.View()))) {
    runtime::Message(
        "Error : Cannot unpost because computer generated journal in G/L has been posted.",
        list_.unpostCaption, runtime::icon::kHand);
    return false;
  }
  if (!MayUnpost()) return false;
  if (withoutJournal) {
    StoreHeaderFlag(HeaderFlag::Posted, 0);
    return true;
  }
  // With a journal, the database routine does the unposting, for the one document named by its
  // site and Sys number.
  quarn::SendStatement(quarn::SqlCall("NoResultCall DBA.RP_BatchUnPost_NO")
                           .Text(core::Clip(RPT().SiteID.View()))
                           .Number(static_cast<long long>(RPT().Sys))
                           .LoginAsHeld()
                           .Str());
  return true;
}

// Preview (0), Print (1) and Print2 to Print5 (2 to 5).
int DocumentListWindow::Print(int form) {
  Update();
  PrintDocument(list_.printouts, form, RPT());
  // The follow-up belongs to the preview and the plain print; the extra forms 2 to 5 skip it.
  if (form <= 1) AfterPrint();
  return kNotify;
}

// Returns false for a field that is no print button, which lets TakeEvent pass the click on. The
// form number is the index plus one, as in TakeAcceptedFirst.
bool DocumentListWindow::TakeBatchPrint(int field) {
  for (int form = 0; form < 5; ++form) {
    if (field != Control(kPrintButtons[form])) continue;
    BatchPrintDocuments(list_.printouts, form + 1, RPT());
    return true;
  }
  return false;
}

}  // namespace torva
