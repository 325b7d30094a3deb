#include "server/routines/allocation/CarriedAllocations.h"

#include "server/routines/SqlText.h"
#include "server/routines/allocation/AllocationLines.h"
#include "server/routines/allocation/AllocationStore.h"

namespace server {
namespace {

using R = core::Result<std::vector<JournalLine>>;

AllocationSide SideOf(const LedgerDocument& document) {
  return {document.trNo, document.currencyID, document.periodID, document.xrPeriod};
}

}  // namespace

R BookCarriedAllocations(PostingBooks& books, const LedgerDocument& document) {
  AllocationStore store(books.Db());
  auto rows = store.ToBookWith(document.siteID, document.sys, document.trNo);
  if (!rows) return R::Failure(rows.Error());
  std::vector<AllocationBooking> bookings;
  for (const StoredAllocation& row : *rows) {
    bool payer = row.trNo == document.trNo;
    std::optional<AllocationDocument> other;
    if (payer) {
      auto invoice = store.Document(row.schSiteID, row.schSys);
      if (!invoice) return R::Failure(invoice.Error());
      other = std::move(*invoice);
    } else {
      auto paying = store.DocumentNumbered(row.trNo);
      if (!paying) return R::Failure(paying.Error());
      other = std::move(*paying);
    }
    if (!other) {
      return R::Failure("Allocation " + std::to_string(row.no) + " of document " + document.trNo +
                        " is to a document that does not exist");
    }
    AllocationSide own = SideOf(document);
    auto booking = payer ? BookAllocation(books, row.amount, other->side, own, document.periodID)
                         : BookAllocation(books, row.amount, own, other->side, document.periodID);
    if (!booking) return R::Failure(booking.Error());
    if (Status s = store.MarkBooked(row, *booking, document.siteID, document.sys, ""); !s)
      return R::Failure(s.Message());
    bookings.push_back(*booking);
  }
  return AllocationLines(books, document.suppID, document.entityID, bookings);
}

R UnbookCarriedAllocations(PostingBooks& books, const LedgerDocument& document) {
  AllocationStore store(books.Db());
  auto rows = store.BookedWith(document.siteID, document.sys);
  if (!rows) return R::Failure(rows.Error());
  std::vector<AllocationBooking> bookings;
  for (const StoredAllocation& row : *rows) {
    if (Status s = store.MarkUnbooked(row); !s) return R::Failure(s.Message());
    bookings.push_back(row.booking);
  }
  return AllocationLines(books, document.suppID, document.entityID, bookings);
}

Status CheckStatementJournalsUnposted(Connection& db, const LedgerDocument& document) {
  static const SqlText kPosted(
      "SELECT a.{GLJournalNo} FROM {RPPmtAllocation} a JOIN {GLTRHdr} j "
      "ON j.{JournalNo} = a.{GLJournalNo} WHERE a.{FromMovt} = 1 AND j.{Posted} = 1 AND "
      "(a.{TrNo} = ? OR (a.{SchSiteID} = ? AND a.{SchSys} = ?))");
  auto posted = db.Query(kPosted.For(db), std::vector<SqlValue>{SqlValue::Text(document.trNo),
                                                                SqlValue::Text(document.siteID),
                                                                SqlValue::Integer(document.sys)});
  if (!posted) return Status::Failure(posted.Error());
  if (posted->rows.empty()) return Status::Ok();
  return Status::Failure("Error : Cannot unpost because paid invoice computer generated journal "
                         "in G/L no. " +
                         std::string(posted->rows[0][0].AsText()) + " has been posted.");
}

}  // namespace server
