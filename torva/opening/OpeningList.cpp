/*
 * Runs the list window of one kind of opening document in a cycle of read, decide and show.
 * AfterListEvent reads the period and, when the event concerns the list, the highlighted row;
 * OpeningListState turns these and the login's rights into button states, and Show puts them on
 * the window. After an action, Refresh sends the list a new selection, which starts the cycle
 * again. ReadRow also keeps the approver and group numbers that Approve uses later, so a row must
 * be read before it can be approved.
 */
#include "torva/opening/OpeningList.h"

#include <string>

#include "platform/access/Access.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/RunWindow.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DocumentList.h"
#include "torva/frame/OncePerKind.h"
#include "torva/frame/ReadByKey.h"
#include "torva/posting/ApprovalChain.h"
#include "torva/posting/DocumentListWindow.h"
#include "torva/posting/ListPosting.h"
#include "torva/posting/PostingWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using quarn::RPT;

// The icon list's numbers of the status flags.
constexpr StatusIcons kIcons{.voided = 3, .posted = 4, .printed = 2, .approved = 4};

// The shared columns, the site and the references kept out of sight, then the rate
// period.
constexpr const char* kFormat =
    "12C|M~Void~I@s1@12C|M~P~I@s1@12C|M~Printed~I@s1@12C|M~A~I@s1@40L(2)|M~EntityID~@s10@"
    "0L(2)|M~Site ID~@s10@46L(2)|M~Date~@d6-@53L(2)|M~No~@s15@0L(2)|M~Manual Ref.~@s25@"
    "0L(2)|M~Other Ref.~@s25@145L(2)|M~Supplier Name~@s50@18L(2)|M~~@s3@"
    "100R(2)|M~Amount~@n-19.2@40R(2)|M~Rate ID~@n-14@";

// Adds the outer quotes itself, so callers pass the bare value; the escaping keeps a quote inside
// a value from ending the SQL literal early.
std::string Quoted(std::string_view value) {
  return "'" + core::SqlEscape(value) + "'";
}

// RPT:Sys and RPT1:System_ are out of sight but needed: ReadRow finds the approval chain by the
// first and recognises a system type by the second. The kind's procedure name is both the window's
// procedure and its rights key.
ListProfile MakeProfile(const OpeningListKind& kind) {
  return ListProfile{
      .procedure = kind.procedure,
      .resource = kind.resource,
      .rights = OpeningRightsProfile(kind.procedure, kind.rights),
      .files = {"PXFORM", "PXPERIOD", "RPTRHDRAPPROVAL", "PXAPPROVALSETDTL", "GLTRHDR", "PXENTITY",
                "GLCOA", "RPPMTSCH", "RPPMTALLOCATION", "PXCONFIG"},
      .browses = {DocumentListBrowse({{.field = "RPT:XRPeriod"},
                                      HiddenColumn("RPT:TransCode"),
                                      HiddenColumn("RPT1:System_"),
                                      HiddenColumn("RPT:Sys"),
                                      HiddenColumn("RPT:SuppID"),
                                      HiddenColumn("RPT:TrType"),
                                      ReadColumn("RPT:PeriodID"),
                                      ReadColumn("RPT:Changed_by"),
                                      ReadColumn("RPT1:TrType"),
                                      ReadColumn("APS4:SuppID"),
                                      ReadColumn("APS4:FormSetID")})},
      .sortChoices = {{"Date", "RPT:TrDate"},
                      {"Rate ID", "RPT:XRPeriod"},
                      {"No", "RPT:TrNo"},
                      {"Supplier Name", "APS4:SuppName"},
                      {"Amount", "RPT:NetAmt"}},
      .sortList = "?SORTLIST",
      .sortButton = "?SORTBUTTON",
  };
}

// Kept together because one window needs both: RunWindow takes the first, the DocumentListWindow
// base the second.
struct Profiles {
  ListProfile window;
  DocumentListProfile list;
};

// RunOpeningList and the OpeningList constructor both come here and share the profiles built at
// the kind's first use. kNoPrintouts is static because the profiles outlive the call that builds
// them.
const Profiles& ProfilesOf(const OpeningListKind& kind) {
  static const DocumentPrintouts kNoPrintouts{};
  return OncePerKind<Profiles>(kind, [&kind] {
    return Profiles{MakeProfile(kind),
                    {.transCode = kind.transCode,
                     .printouts = kNoPrintouts,
                     .unpostCaption = kind.unpostCaption,
                     .icons = kIcons}};
  });
}

class OpeningList : public DocumentListWindow {
 public:
  // The base class is built before kind_ is set, so the list profile must come from the parameter
  // and not from the member.
  OpeningList(const ListProfile& profile, runtime::Window& window, const OpeningListKind& kind)
      : DocumentListWindow(profile, ProfilesOf(kind).list, window), kind_(kind) {
    OnButton("?APPROVE", [this] { Approve(); });
    OnButton("?POST", [this] { Post(); });
    OnButton("?UNPOST", [this] {
      // A document that is not both posted and approved is left alone, but Refresh still runs so
      // that the buttons catch up with the row.
      if (RPT().Posted == 1 && RPT().Approved == 1) Unpost();
      Refresh();
    });
    OnButton("?VOID", [this] { VoidDocument(false); });
    OnButton("?CHANGETRNO", [this] { ChangeNumber(); });
    OnButton("?PRINT", [this] { Print(false); });
    OnButton("?REPRINT", [this] { Print(true); });
  }

  // Takes the same procedure name that OpenedList gave to OpenedDocumentList; the two must stay
  // alike.
  int Kill() override { return KillDocumentList(kind_.procedure); }

 protected:
  void BeforeListEvent() override {
    if (kind_.periodRuleFirst) HoldPeriodRule();
  }

  void AfterListEvent() override {
    if (FormClosed()) Refresh();
    int field = Window().Field();
    // The row is read again only for events of the list or of no control (field 0). For another
    // control the period and rights are fresh, while row_ is the one last read.
    FollowState(field == Control("?LIST") || field == 0);
  }

  quarn::BrowseSetUp SetUpOf(size_t index) override {
    // The filter is built at each call, so it takes the site, entity, period and login globals as
    // they stand then.
    return HeaderFormSetUp(index, Filter(), kind_.form);
  }

  int OpenedList() override {
    OpenedDocumentList(kind_.procedure);
    printSwitch_ = OpeningPrintSwitch(kind_.printout);
    Window()["?LIST"].SetFormat(kFormat);
    ShowStatusIconNames();
    // 7 is the place of Date in kFormat counted from one, with the hidden Site ID as the sixth; a
    // column put in before it shifts the number.
    Browse().SetSortColumn(7);  // by date first
    HoldPeriodRule();
    // No row has been read yet: row_ still says none, so the buttons that need a document start
    // disabled.
    FollowState(false);
    return kBenign;
  }

  void Refresh() override {
    Browse().RefreshSelectedRow();
    // The posted event brings AfterListEvent round with the list as its field, and that is what
    // makes it read the row and set the buttons again.
    Window().Post(runtime::event::kNewSelection, Control("?LIST"));
  }

  // PostWithoutJournal is asked only for a kind with journalOptional; for the others the answer is
  // false at once.
  bool WithoutJournal() override { return kind_.journalOptional && PostWithoutJournal(); }

  // A kind without a statement caption skips the allocation check and may always unpost as far as
  // this rule goes.
  bool MayUnpost() override {
    return kind_.statementUnpostCaption == nullptr ||
           !RefuseUnpostOfStatementJournals(kind_.statementUnpostCaption);
  }

 private:
  // The kind's documents of the login's sites, entities and current period whose type
  // the login may use, system types included.
  std::string Filter() const {
    return "RPT.\"TransCode\" = '" + std::to_string(kind_.transCode) +
           "' AND RPT.\"SiteID\" >= " + Quoted(quarn::GLO_SiteID1().View()) +
           " AND RPT.\"SiteID\" <= " + Quoted(quarn::GLO_SiteID2().View()) +
           " AND RPT.\"EntityID\" >= " + Quoted(quarn::GLO_Entity1().View()) +
           " AND RPT.\"EntityID\" <= " + Quoted(quarn::GLO_Entity2().View()) +
           " AND RPT.\"PeriodID\" = " + std::to_string(quarn::GLO_CurrentPeriod()) +
           " AND exists(select * from DBA.RPTrTypeUsers t where t.TrType=RPT.\"TrType\" and "
           "t.LoginID=" +
           Quoted(quarn::GLO_CurrentLogin().View()) + ")";
  }

  // The period rule as it stands before an event, on the buttons last shown.
  void HoldPeriodRule() {
    period_ = ReadListPeriod();
    // Works on a copy, so state_ keeps the last full result. The rule only disables, so no button
    // can come alive here; FollowState computes the whole state anew.
    OpeningListButtons before = state_;
    ApplyOpeningPeriodRule(period_, before);
    Show(before);
  }

  void FollowState(bool readRow) {
    period_ = ReadListPeriod();
    if (readRow) row_ = ReadRow();
    state_ = OpeningListState(row_, period_, HeldRights(), kind_.rules);
    Show(state_);
  }

  // The highlighted document read again in an open period, with the login's place in
  // its chain.
  OpeningListRow ReadRow() {
    OpeningListRow row{.none = NoRows()};
    if (row.none) return row;
    row.voided = RPT().Void_ != 0;
    row.printed = RPT().Printed != 0;
    // Outside an open period FollowRow looks only at the printed mark, so the header and chain
    // reads are spared. The approver numbers then stay those of an earlier row, which does no harm
    // while Approve is disabled.
    if (!period_.found || period_.apStatus != 0) return row;
    row.headerFound =
        ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR"), "RPT:PK") == classlib::kNoError;
    // The stored header replaces the marks taken from the list row, which may be older than
    // another session's change.
    if (row.headerFound) {
      row.approved = RPT().Approved == 1;
      row.posted = RPT().Posted != 0;
      row.voided = RPT().Void_ != 0;
      row.printed = RPT().Printed != 0;
      row.systemType = quarn::RPT1().System_ == 1;
    }
    ApprovalChain chain = ApprovalChain::Read(RPT().SiteID.View(), RPT().Sys);
    // Kept for Approve, which runs in a later event and does not read the chain itself.
    approverNo_ = chain.ApproverNo();
    groupNo_ = chain.GroupNo();
    row.loginHasRow = chain.IsApprover();
    row.loginRowApproved = chain.LoginApproved();
    return row;
  }

  OpeningListRights HeldRights() {
    accesslib::WindowRights& rights = Rights();
    const OpeningRightPositions& at = kind_.rights;
    // Position 0 means the kind has no such right, and the login then counts as holding it.
    // ChangeNo is the exception: with position 0 it is not held, which matters only under
    // changeNoByRight.
    auto holds = [&rights](size_t position) { return position == 0 || rights.Holds(position); };
    return {.insert = holds(at.insert),
            .change = holds(at.change),
            .remove = holds(at.remove),
            .post = holds(at.post),
            .unpost = holds(at.unpost),
            .print = holds(at.print),
            .reprint = holds(at.reprint),
            .voiding = holds(at.voiding),
            .changeNo = at.changeNo != 0 && rights.Holds(at.changeNo),
            .approve = holds(at.approve),
            .supervisor = accesslib::ds_CurrentLevel(quarn::AppNumQueue()) == 3};
  }

  // Each field of OpeningListButtons has its line here; a field added to the struct without one
  // would be computed but not shown.
  void Show(const OpeningListButtons& b) {
    ShowButton("?INSERT", b.insert);
    ShowButton("?CHANGE", b.change);
    ShowButton("?DELETE", b.remove);
    ShowButton("?POST", b.post);
    ShowButton("?UNPOST", b.unpost);
    ShowButton("?CHANGETRNO", b.changeNo);
    ShowButton("?VOID", b.voiding);
    ShowButton("?APPROVE", b.approve);
    ShowButton("?GROUP1", b.printGroup);
    ShowButton("?PRINT", b.print);
    ShowButton("?GROUP2", b.reprintGroup);
    ShowButton("?REPRINT", b.reprint);
  }

  // The login's row as the list took it when the document was highlighted, after the
  // kind's checks on the header as it now stands; the approval set's flags are read at
  // each approval. The document's own flag is the database's to derive.
  void Approve() {
    if (ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR"), "RPT:PK") != classlib::kNoError)
      return;
    // Whatever the outcome, Refresh follows, so the row and buttons show what the database made of
    // it.
    ApproveFromList(approverNo_, groupNo_, InvoiceApprovalHooks{}, kind_.approval);
    Refresh();
  }

  // Post acts on the header read again by its key, and only while it is unposted: a
  // document another session posted meanwhile stays posted.
  void Post() {
    if (ReadByKey(classlib::FileManager::ForFile("RPTRANSHDR"), "RPT:PK") == classlib::kNoError &&
        RPT().Posted == 0) {
      // Without journals only the mark is stored. Otherwise the batch runs only once
      // SystemErrorAccountSet has answered true; a false posts nothing.
      if (WithoutJournal()) {
        StoreHeaderFlag(HeaderFlag::Posted, 1);
      } else if (SystemErrorAccountSet()) {
        POSTBATCH_AP();
      }
    }
    Refresh();
  }

  void Print(bool reprint) {
    PrintOpeningDocument(kind_.printout, printSwitch_, reprint, RPT());
    // A reprint leaves the list as it is. After a first print the list is loaded again, so that
    // the printed mark can move the choice from Print to Reprint.
    if (reprint) return;
    Reset(true);
    Browse().Reset(1);
    Refresh();
  }

  // Held by reference, so the kind must outlive the window.
  const OpeningListKind& kind_;
  core::SHORT printSwitch_ = 0;
  ListPeriod period_;
  OpeningListRow row_{.none = true};
  OpeningListButtons state_;
  core::SHORT approverNo_ = 0;
  core::BYTE groupNo_ = 0;
};

}  // namespace

RightsProfile OpeningRightsProfile(std::string_view key, const OpeningRightPositions& at) {
  RightsProfile profile{.key = key,
                        .rights = {{at.insert, "Insert"},
                                   {at.change, "Change"},
                                   {at.remove, "Delete"},
                                   {at.post, "Post"},
                                   {at.unpost, "Unpost"},
                                   {at.print, "Print"},
                                   {at.reprint, "Reprint"},
                                   {at.voiding, "Void"}}};
  // Added only with a real position, since 0 stands for no right. With the default positions the
  // profile holds eight rights, Insert to Void.
  if (at.changeNo != 0) profile.rights.push_back({at.changeNo, "ChangeNo"});
  if (at.approve != 0) profile.rights.push_back({at.approve, "Approve"});
  return profile;
}

void RunOpeningList(const OpeningListKind& kind) {
  // The window keeps using this profile while it runs, so it comes from ProfilesOf and not from a
  // temporary.
  classlib::RunWindow<OpeningList>(ProfilesOf(kind).window, kind);
}

}  // namespace torva
