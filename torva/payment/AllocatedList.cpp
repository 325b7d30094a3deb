/*
 * Lists the allocations of one paying document and keeps their total and the unallocated remainder
 * in step. Opening the window and updating a row read the sum from the database into a member;
 * Reset and Update only work the remainder out again from that held sum. The remainder goes to a
 * global that the allocation form reads as its cap. Inserts and deletes pass through checks handed
 * to the browse, while the buttons follow a lock flag that is read once, at opening.
 */
#include "torva/payment/AllocatedList.h"

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payment/AllocationDocument.h"
#include "torva/payment/AllocationList.h"
#include "torva/payment/CheckedUpdateBrowse.h"

namespace torva {

namespace {

constexpr const char* kList = "?List";
constexpr const char* kInsert = "?Insert";
constexpr const char* kChange = "?Change";
constexpr const char* kDelete = "?Delete";
// The list's Amount Paid column, from 1.
constexpr size_t kAmountColumn = 6;

}  // namespace

ListProfile AllocatedListProfile(std::string_view procedure, std::string_view resource,
                                 RightsProfile rights,
                                 std::vector<PrintButtonProfile> printButtons) {
  return ListProfile{
      .procedure = procedure,
      .resource = resource,
      .rights = std::move(rights),
      .files = {"DUMMYTOTALS", "RPTRANSHDR", "GLTRHDR", "VAPMOV", "APTABLENAMES", "GLJOURNALTYPE"},
      .browses = {AllocationListBrowse({.insert = kInsert,
                                        .change = kChange,
                                        .remove = kDelete,
                                        .select = "?Select",
                                        .close = "?Close"},
                                       nullptr, AllocationListColumns::WithJournal)},
      .printButtons = std::move(printButtons),
  };
}

AllocatedList::AllocatedList(const ListProfile& profile, runtime::Window& window,
                             AllocationPayer payer, std::function<void()> form)
    : ListWindow(profile, window), payer_(std::move(payer)), form_(std::move(form)) {
  window.Bind("LOC:TOTAL_ALOKASI", total_);
  // The report's expressions read the highlighted row and the document's amount, which
  // this window does not carry.
  BindName("PMA:TrNo", &quarn::PMA().TrNo);
  BindName("PMA:FromMovt", &quarn::PMA().FromMovt);
  // Static because the binding gets its address and is read after the constructor has returned.
  static const core::PDECIMAL<19, 4> kNoNetAmount;
  BindName("Loc:NetAmt", &kNoNetAmount);
}

void AllocatedList::Reset(bool force) {
  ListWindow::Reset(force);
  FollowTotal();
}

void AllocatedList::Update() {
  ListWindow::Update();
  FollowTotal();
}

// Regaining the focus lifts and applies the rights again; the document's own allocations
// keep it read only all the same.
int AllocatedList::TakeWindowEvent() {
  int result = ListWindow::TakeWindowEvent();
  if (Window().Event() == runtime::event::kGainFocus) ApplyOwnAllocationLock();
  return result;
}

std::unique_ptr<quarn::QRBSQL1> AllocatedList::MakeBrowse(size_t) {
  // The checks capture this window, so the browse must not be used after the window is gone.
  // AllowsInsert answers the opposite question to refusesInsert, hence the negation.
  return std::make_unique<CheckedUpdateBrowse>(CheckedUpdateBrowse::Checks{
      .refusesInsert = [this] { return !AllowsInsert(); },
      .refusesDelete = [this] { return RefusesDelete(); },
      .afterUpdate =
          [this] {
            // The sum is queried again because an insert or delete has changed the stored rows;
            // FollowTotal alone would go on using the old total.
            ReadTotal("select Sum(amount) from DBA.RPPmtAllocation " +
                      std::string(payer_.IsMovement() ? "" : " ") + "where TRNo='" +
                      core::SqlEscape(payer_.TrNo()) + "'");
          }});
}

quarn::BrowseSetUp AllocatedList::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
  // Replaces any filter of the base set-up, so that only the payer's own rows are listed.
  setUp.whereClause = "PMA.\"TRNO\" = '" + core::SqlEscape(payer_.TrNo()) + "'";
  setUp.form = form_;
  return setUp;
}

int AllocatedList::OpenedList() {
  runtime::Window& w = Window();
  std::string_view picture = AllocationAmountPicture();
  w[kList].SetColumnPicture(kAmountColumn, picture);
  for (const char* amount : {"?LOC:TOTAL_ALOKASI", "?GLO:DiscrepancyAllocation"}) {
    w[amount].SetPicture(picture);
  }
  // The net amount is a field of a different record for each kind of payer, so the window's
  // control has a different name too.
  w[payer_.IsMovement() ? "?vAP5:NetAmt" : "?RPT:NetAmt"].SetPicture(picture);
  std::string number = core::SqlEscape(payer_.TrNo());
  ReadTotal(std::string("select Sum(amount) from DBA.RPPmtAllocation where ") +
            (payer_.IsMovement() ? "TRNo" : "trno") + "='" + number + "'");
  // One row with FromMovt 0 is enough to lock the whole list. The flag has to be set before
  // ApplyOwnAllocationLock below reads it.
  ownAllocations_ =
      quarn::QueryNumber("Select 1 where exists (select * From DBA.RPPmtAllocation Where TRNo='" +
                             number + "' and FromMovt=0)",
                         quarn::SqlFailure::Stop()) != core::Decimal();
  ApplyOwnAllocationLock();
  return ListWindow::OpenedList();
}

// Sets the total and the remainder together: a net amount of 1000 with allocations of 300 and 250
// gives a total of 550 and leaves 450, the most the form will then let a new allocation take. The
// window is redrawn only when it is open.
void AllocatedList::ReadTotal(std::string_view sql) {
  total_ = quarn::QueryNumber(sql, quarn::SqlFailure::Stop());
  quarn::GLO_DiscrepancyAllocation() = payer_.NetAmt() - total_.Value();
  if (HasWindow() && Window().IsOpen()) Window().Display();
}

// Runs no query, so it relies on ReadTotal having brought total_ up to date. It recalculates all
// the same because the remainder is a global that other windows can write, and the payer's net
// amount is read afresh.
void AllocatedList::FollowTotal() {
  if (!HasWindow() || !Window().IsOpen() || Window().AcceptAll()) return;
  quarn::GLO_DiscrepancyAllocation() = payer_.NetAmt() - total_.Value();
  Window().Display(Window().Equate("?GLO:DiscrepancyAllocation"));
}

// Rows are added and removed here, never changed; a document that allocates from its own
// form is only shown. The rights, applied after this, may take more away.
void AllocatedList::ApplyOwnAllocationLock() {
  runtime::Window& w = Window();
  // Either reason disables the button: allocations of the document's own form, or a missing right
  // (1 for insert, 3 for delete). Without a rights object only the first counts.
  w[kInsert].SetDisabled(ownAllocations_ || (HasRights() && !Rights().Holds(1)));
  w[kChange].Disable();
  w[kDelete].SetDisabled(ownAllocations_ || (HasRights() && !Rights().Holds(3)));
}

// Works on the allocation in the PMA buffer, so the row to delete must be the current one. A row
// without a journal number goes straight to the period check, as does one whose journal is found
// but not posted. The journal lookup overwrites the GLT6 buffer.
bool AllocatedList::RefusesDelete() {
  quarn::RPPmtAllocation& allocation = quarn::PMA();
  if (!allocation.GLJournalNo.IsBlank()) {
    quarn::GLTRHdr& journal = quarn::GLT6();
    journal.JournalNo = allocation.GLJournalNo.View();
    if (ReadByKey(classlib::FileManager::ForFile("GLTRHDR"), "GLT6:INDEX_1") ==
            classlib::kNoError &&
        journal.Posted == 1) {
      runtime::Message(
          "Error : Cannot delete because paid invoice computer generated journal in G/L no. " +
              allocation.GLJournalNo.Clipped() + "|has been posted.",
          "Delete Allocation", runtime::icon::kHand);
      return true;
    }
  }
  // The period is checked for the payer and the invoice as a pair; the invoice number comes from
  // the vIn3 buffer, which must therefore hold the instalment of the same row.
  if (quarn::QueryNumber("select DBA.RP_CheckPeriod('AP','" + core::SqlEscape(payer_.TrNo()) +
                             "','" + core::SqlEscape(quarn::vIn3().TRNo.View()) + "')",
                         quarn::SqlFailure::Stop()) == core::Decimal(1)) {
    runtime::Message("Error : Cannot delete because this period is closed.", "Delete Allocation",
                     runtime::icon::kHand);
    return true;
  }
  return false;
}

}  // namespace torva
