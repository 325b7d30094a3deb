/*
 * Turns the allocations tied to a document's journal into ledger lines, when the document is
 * posted and again when it is unposted. Booking reads the unbooked rows, finds the document on the
 * other side of each, computes the amounts, marks the rows and then does the same for advances.
 * Unbooking takes the stored amounts instead of computing them, so it must read them before it
 * clears them. Both end by joining allocation lines and advance lines into one list. The changes
 * are made as the work goes on, so a failure relies on the caller's transaction to undo them.
 */
#include "server/routines/allocation/CarriedAllocations.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Text.h"
#include "server/routines/SqlText.h"
#include "server/routines/allocation/AdvanceAllocations.h"
#include "server/routines/allocation/AllocationLines.h"
#include "server/routines/allocation/AllocationStore.h"

namespace server {
namespace {

using R = core::Result<std::vector<JournalLine>>;

// Gives the posting document the same shape as a header read from the store, so either can stand
// on either side of a booking.
AllocationSide SideOf(const LedgerDocument& document) {
  return {document.trNo, document.currencyID, document.periodID, document.xrPeriod};
}

using AdvanceBookings = std::vector<std::pair<StoredAdvanceAllocation, AdvanceBooking>>;

// The document's own advance allocations (FromMovt 0), booked in its period.
core::Result<AdvanceBookings> BookAdvances(PostingBooks& books, AllocationStore& store,
                                           const LedgerDocument& document) {
  using A = core::Result<AdvanceBookings>;
  AdvanceAllocations advances(books);
  auto rows = advances.OfDocument(document.siteID, document.sys, 0, false);
  if (!rows) return A::Failure(rows.Error());
  AdvanceBookings bookings;
  for (const StoredAdvanceAllocation& row : *rows) {
    auto advance = store.DocumentNumbered(row.advTrNo);
    if (!advance) return A::Failure(advance.Error());
    // There are two levels here: the result tells whether the query ran, the optional inside it
    // whether a document was found. A void advance counts as not existing, since DocumentNumbered
    // skips it.
    if (!*advance) {
      return A::Failure("Line " + std::to_string(row.lineNo) + " of document " + document.trNo +
                        " uses advance " + row.advTrNo + ", which does not exist");
    }
    // The advance goes in the place of the side being used up and the document in the place of the
    // payer; the period is the document's, not the advance's.
    auto booking = advances.Book(row.amount, (*advance)->side, SideOf(document), document.periodID);
    if (!booking) return A::Failure(booking.Error());
    bookings.emplace_back(row, *booking);
  }
  // All of them in one statement rather than one for each.
  if (Status s = advances.MarkAllBooked(bookings, ""); !s) return A::Failure(s.Message());
  return A(std::move(bookings));
}

// Both kinds of lines in one list.
R Joined(core::Result<std::vector<JournalLine>> first, core::Result<std::vector<JournalLine>> then) {
  // The first failure wins, and no partial list is returned. On success the allocation lines come
  // before the advance lines.
  if (!first) return first;
  if (!then) return then;
  std::vector<JournalLine> lines = *first;
  lines.insert(lines.end(), then->begin(), then->end());
  return R(std::move(lines));
}

}  // namespace

R BookCarriedAllocations(PostingBooks& books, const LedgerDocument& document) {
  AllocationStore store(books.Db());
  auto rows = store.ToBookWith(document.siteID, document.sys, document.trNo);
  if (!rows) return R::Failure(rows.Error());
  // The documents paid are read in one statement for all the rows that pay them.
  std::map<AllocationStore::InstalmentSide, AllocationDocument> paid;
  // Tells which side the document is on. A row from ToBookWith that does not carry its number as
  // payer was found through its instalment, so there the document is the invoice.
  auto pays = [&document](const StoredAllocation& row) { return row.trNo == document.trNo; };
  if (std::any_of(rows->begin(), rows->end(), pays)) {
    auto documents = store.DocumentsPaidBy(document.trNo);
    if (!documents) return R::Failure(documents.Error());
    paid = std::move(*documents);
  }
  std::vector<AllocationBooking> bookings;
  std::vector<BookedAllocation> marks;
  for (const StoredAllocation& row : *rows) {
    bool payer = pays(row);
    std::optional<AllocationDocument> other;
    if (payer) {
      // With no entry `other` stays empty, and the check below reports the missing document.
      if (auto invoice = paid.find({row.schSiteID, row.schSys}); invoice != paid.end())
        other = invoice->second;
    } else {
      // Here the document is being paid, and the payer is known only by number, so each such row
      // costs a read of its own.
      auto paying = store.DocumentNumbered(row.trNo);
      if (!paying) return R::Failure(paying.Error());
      other = std::move(*paying);
    }
    if (!other) {
      return R::Failure("Allocation " + std::to_string(row.no) + " of document " + document.trNo +
                        " is to a document that does not exist");
    }
    AllocationSide own = SideOf(document);
    // The invoice's side goes before the payer's in both calls. Swapping them would exchange the
    // currencies and periods of the two sides.
    auto booking = payer ? BookAllocation(books, row.amount, other->side, own, document.periodID)
                         : BookAllocation(books, row.amount, own, other->side, document.periodID);
    if (!booking) return R::Failure(booking.Error());
    bookings.push_back(*booking);
    // The mark points into `rows`, so that vector must not grow, shrink or move before
    // MarkAllBooked has run.
    marks.push_back({&row, *booking});
  }
  // All of them in one statement rather than one for each allocation.
  if (Status s = store.MarkAllBooked(marks, document.siteID, document.sys, ""); !s)
    return R::Failure(s.Message());
  auto advances = BookAdvances(books, store, document);
  if (!advances) return R::Failure(advances.Error());
  // C++ does not fix which of the two arguments is evaluated first, and both run even if one
  // fails, so neither may depend on the other. The order of the lines comes from Joined.
  return Joined(AllocationLines(books, document.suppID, document.entityID, bookings),
                AdvanceAllocations(books).Lines(document.suppID, document.entityID, *advances));
}

R UnbookCarriedAllocations(PostingBooks& books, const LedgerDocument& document) {
  AllocationStore store(books.Db());
  // Must come before the clearing below: these copies are the only source of the amounts for the
  // lines.
  auto rows = store.BookedWith(document.siteID, document.sys);
  if (!rows) return R::Failure(rows.Error());
  if (Status s = store.MarkUnbookedWith(document.siteID, document.sys); !s)
    return R::Failure(s.Message());
  std::vector<AllocationBooking> bookings;
  for (const StoredAllocation& row : *rows) bookings.push_back(row.booking);
  AdvanceAllocations advances(books);
  // The advances follow the same order: read with their bookings, then clear, then build lines
  // from the copies.
  auto booked = advances.OfDocument(document.siteID, document.sys, 0, true);
  if (!booked) return R::Failure(booked.Error());
  if (Status s = advances.MarkUnbookedWith(document.siteID, document.sys); !s)
    return R::Failure(s.Message());
  AdvanceBookings advanceBookings;
  for (const StoredAdvanceAllocation& row : *booked) advanceBookings.emplace_back(row, row.booking);
  return Joined(AllocationLines(books, document.suppID, document.entityID, bookings),
                advances.Lines(document.suppID, document.entityID, advanceBookings));
}

// Only reads, so it can refuse before anything is unbooked. The document may be on either side: as
// payer or advance by its number, or as the paying or paid document by its key.
Status CheckStatementJournalsUnposted(Connection& db, const LedgerDocument& document) {
  static const SqlText kPosted(
      "SELECT a.{GLJournalNo} FROM {RPPmtAllocation} a JOIN {GLTRHdr} j "
      "ON j.{JournalNo} = a.{GLJournalNo} WHERE a.{FromMovt} = 1 AND j.{Posted} = 1 AND "
      "(a.{TrNo} = ? OR (a.{SchSiteID} = ? AND a.{SchSys} = ?)) "
      "UNION ALL SELECT v.{JournalNo} FROM {RPAdvAllocation} v JOIN {GLTRHdr} j "
      "ON j.{JournalNo} = v.{JournalNo} WHERE v.{FromMovt} = 1 AND j.{Posted} = 1 AND "
      "(v.{AdvTrNo} = ? OR (v.{SiteID} = ? AND v.{Sys} = ?))");
  std::vector<SqlValue> sides{SqlValue::Text(document.trNo), SqlValue::Text(document.siteID),
                              SqlValue::Integer(document.sys)};
  std::vector<SqlValue> values = sides;
  // Each half of the UNION has the same three placeholders, so the values are given twice, six in
  // all.
  values.insert(values.end(), sides.begin(), sides.end());
  auto posted = db.Query(kPosted.For(db), values);
  if (!posted) return Status::Failure(posted.Error());
  if (posted->rows.empty()) return Status::Ok();
  // One posted journal is enough to refuse; if there are several, the message names the first row
  // returned.
  return Status::Failure("Error : Cannot unpost because paid invoice computer generated journal "
                         "in G/L no. " +
                         std::string(core::Clip(posted->rows[0][0].AsText())) + " has been posted.");
}

}  // namespace server
