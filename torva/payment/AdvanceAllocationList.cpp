/*
 * Keeps the advance allocations of one settled line on screen and the line's unallocated rest in
 * step with the table. SiteID, Sys and LineNo of that line select both the rows browsed and the
 * rows summed, while the derived window supplies the line's amount, the button rule, the delete
 * check and the form. On opening, the amount is taken first, then the totals, then the button
 * rule, each step being used by a later one. The browse calls back into the window around inserts
 * and deletes, and after an update the totals are read again, so the next form starts from the
 * current rest.
 */
#include "torva/payment/AdvanceAllocationList.h"

#include <string>
#include <utility>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/GL.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ReadByKey.h"
#include "torva/payment/AllocationDocument.h"
#include "torva/payment/CheckedUpdateBrowse.h"

namespace torva {

namespace {

using quarn::ColumnUse;

constexpr const char* kList = "?List";
constexpr const char* kInsert = "?Insert";
constexpr const char* kChange = "?Change";
constexpr const char* kDelete = "?Delete";
// These numbers tie the rights in the profile to the questions ApplyLock asks of Rights().Holds.
constexpr size_t kInsertRight = 1, kChangeRight = 2, kDeleteRight = 3;
// The list's Allocated Amount column, from 1.
constexpr size_t kAmountColumn = 3;

}  // namespace

ListProfile AdvanceAllocationListProfile(std::string_view procedure, std::string_view resource,
                                         std::string_view rightsKey) {
  // Amount has to stay the third column, since OpenedList sets its picture by kAmountColumn and
  // not by field name.
  return ListProfile{
      .procedure = procedure,
      .resource = resource,
      .rights = {.key = rightsKey,
                 .rights = {{kInsertRight, "Insert", {kInsert}},
                            {kChangeRight, "Change", {kChange}},
                            {kDeleteRight, "Delete", {kDelete}}}},
      .files = {"DUMMYTOTALS", "RPTRANSHDR", "RPTRANSDTL", "GLTRHDR", "PXPERIOD", "VAPADVANCE",
                "APTABLENAMES", "GLJOURNALTYPE"},
      .browses = {{.file = "RPADVALLOCATION",
                   .alias = "RPA1",
                   .columns = {{.field = "RPA1:AdvTrNo"},
                               {.field = "RPA1:AdvLineNo"},
                               {.field = "RPA1:Amount"},
                               {.field = "RPA1:JournalNo"},
                               {.field = "RPA1:DateAllocated"},
                               {.field = "RPA1:SiteID",
                                .use = ColumnUse::Hidden,
                                .key = "RPA1:RPAdvAllocation"},
                               {.field = "RPA1:Sys", .use = ColumnUse::Hidden},
                               {.field = "RPA1:LineNo", .use = ColumnUse::Hidden}},
                   .buttons = {.insert = kInsert,
                               .change = kChange,
                               .remove = kDelete,
                               .close = "?Close"}}},
  };
}

AdvanceAllocationList::AdvanceAllocationList(const ListProfile& profile, runtime::Window& window,
                                             SettledLine line, int places)
    : ListWindow(profile, window), line_(std::move(line)), places_(places) {
  // The window shows these members through their bound names, so ReadTotals has only to set them
  // and display the window.
  window.Bind("LOC:ALLOCATIONAMT", lineAmount_);
  window.Bind("LOC:ALLOCATED", allocated_);
  window.Bind("LOC:UNALLOCATED", unallocated_);
}

// Regaining the focus lifts and applies the rights again; the line's lock holds all the
// same.
int AdvanceAllocationList::TakeWindowEvent() {
  int result = ListWindow::TakeWindowEvent();
  if (Window().Event() == runtime::event::kGainFocus) ApplyLock();
  return result;
}

std::unique_ptr<quarn::QRBSQL1> AdvanceAllocationList::MakeBrowse(size_t) {
  // The callbacks hold this list by pointer, so the browse must not outlive it. They go through
  // the virtual methods, which lets a derived window change a check without making its own browse.
  return std::make_unique<CheckedUpdateBrowse>(
      CheckedUpdateBrowse::Checks{.refusesInsert = [this] { return RefusesInsert(); },
                                  .refusesDelete = [this] { return RefusesDelete(); },
                                  .afterUpdate = [this] { ReadTotals(); },
                                  .afterInsert = [this] { AfterInsert(); }});
}

quarn::BrowseSetUp AdvanceAllocationList::SetUpOf(size_t index) {
  quarn::BrowseSetUp setUp = ListWindow::SetUpOf(index);
  // The condition picks the same rows as LineCondition, but with the RPA1 alias that the browse
  // uses. A change to one must be made to the other, or the totals would no longer match the rows
  // listed.
  setUp.whereClause = "RPA1.\"SITEID\" = " + core::SqlString(line_.site) +
                      " AND RPA1.\"SYS\" = " + core::SqlNumber(line_.sys) +
                      " AND RPA1.\"LINENO\" = " + core::SqlNumber(line_.lineNo);
  // The rest is read when the form is run, not when the browse is set up, so a second insert is
  // offered what the first one left. With -25 unallocated, a new allocation is capped at 25 by the
  // form.
  setUp.form = [this] { RunForm(core::Decimal(unallocated_).ToDouble()); };
  return setUp;
}

int AdvanceAllocationList::OpenedList() {
  runtime::Window& w = Window();
  std::string_view picture = AllocationAmountPicture();
  w[kList].SetColumnPicture(kAmountColumn, picture);
  for (const char* amount : {"?LOC:ALLOCATIONAMT", "?LOC:ALLOCATED", "?LOC:UNALLOCATED"}) {
    w[amount].SetPicture(picture);
  }
  // ReadTotals adds to this amount, so it must be set first. It is not read again while the list
  // is open.
  lineAmount_ = LineAmount();
  ReadTotals();
  // The answer is kept for the life of the window: allocations added or deleted later do not
  // change which buttons the line allows. ApplyLock needs it, so it comes before that call.
  buttons_ = ButtonsAtOpening();
  ApplyLock();
  return ListWindow::OpenedList();
}

std::string AdvanceAllocationList::LineCondition() const {
  return "SiteID = " + core::SqlString(line_.site) + " and Sys = " + core::SqlNumber(line_.sys) +
         " and LineNo = " + core::SqlNumber(line_.lineNo);
}

bool AdvanceAllocationList::HasAllocations() const {
  // The query gives 1 when a row exists; a result of 0 is taken as no allocations.
  return quarn::QueryNumber("Select 1 where exists (select * From DBA.RPAdvAllocation Where " +
                                LineCondition() + ")",
                            quarn::SqlFailure::Stop()) != core::Decimal();
}

bool AdvanceAllocationList::HasAllocationsFrom(core::BYTE fromMovt) const {
  // FromMovt is the mark the allocation form puts on a new row, so this tells apart rows of the
  // same line that were made from different windows.
  return quarn::QueryNumber("Select 1 where exists (select * From DBA.RPAdvAllocation Where " +
                                LineCondition() + " and FromMovt=" + core::SqlNumber(fromMovt) +
                                ")",
                            quarn::SqlFailure::Stop()) != core::Decimal();
}

void AdvanceAllocationList::ReadTotals() {
  // The sum comes from the table rather than from the browse, so it covers the line's rows whether
  // or not they are on display.
  core::Decimal sum =
      quarn::QueryNumber("select Sum(Amount) from DBA.RPAdvAllocation where " + LineCondition(),
                         quarn::SqlFailure::Stop());
  allocated_ = sum.Round(places_);
  // The rest starts from the rounded sum, not the raw one. At two places, a line of -100 with
  // allocations of 33.3333 has 33.33 allocated and -66.67 unallocated; it reaches 0 when the line
  // is fully covered.
  unallocated_ = (core::Decimal(lineAmount_) + core::Decimal(allocated_)).Round(places_);
  // The totals are set even while no window is open; only the display is left out then.
  if (HasWindow() && Window().IsOpen()) Window().Display();
}

// The buttons the line allows; the rights, applied with them, may take more away.
void AdvanceAllocationList::ApplyLock() {
  runtime::Window& w = Window();
  // A list without rights of its own counts as holding them all, which leaves the line's rule
  // alone to decide.
  auto held = [this](size_t right) { return !HasRights() || Rights().Holds(right); };
  // Each button is set outright, enabled as well as disabled, so the method can be repeated at
  // will and undoes whatever state the rights left behind.
  w[kInsert].SetDisabled(!buttons_.insert || !held(kInsertRight));
  w[kChange].SetDisabled(!buttons_.change || !held(kChangeRight));
  w[kDelete].SetDisabled(!buttons_.remove || !held(kDeleteRight));
}

bool AdvanceAllocationList::RefusesPostedJournal(std::string_view text,
                                                 std::string_view caption) const {
  const quarn::RPAdvAllocation& allocation = quarn::RPA1();
  // An allocation not yet booked has no journal number, so there is nothing that could be posted.
  if (allocation.JournalNo.IsBlank()) return false;
  quarn::GLTRHdr& journal = quarn::GLT6();
  // The journal is read into the shared GLT6 buffer, replacing the row held there. An unposted
  // journal, or a number without a journal row, does not refuse the delete.
  journal.JournalNo = allocation.JournalNo.View();
  if (ReadByKey(classlib::FileManager::ForFile("GLTRHDR"), "GLT6:INDEX_1") != classlib::kNoError ||
      journal.Posted != 1) {
    return false;
  }
  runtime::Message(std::string(text) + allocation.JournalNo.Clipped() + "|has been posted.",
                   caption, runtime::icon::kHand);
  return true;
}

}  // namespace torva
