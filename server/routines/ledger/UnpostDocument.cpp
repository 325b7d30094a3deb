/*
 * Takes a posted document back out of the ledger. The checks on the document, its period and its
 * journal come before any write. After that the path depends on whether a journal exists and
 * whether the company keeps journals now, as these decide who corrects the supplier's balance. A
 * failure partway undoes nothing here; the caller's transaction or savepoint has to.
 */
#include <string>

#include "server/routines/allocation/CarriedAllocations.h"
#include "server/routines/ledger/DocumentJournal.h"
#include "server/routines/ledger/DocumentPosting.h"
#include "server/routines/ledger/JournalStore.h"
#include "server/routines/ledger/LedgerDocument.h"
#include "server/routines/ledger/SupplierBalance.h"

namespace server {

// Reads the document with Hold::Wait, then hands it to the overload below, which batch runs call
// directly with a document they already hold.
Status UnpostDocument(PostingBooks& books, const std::string& siteID, long long sys,
                      ReprocessMarks* marks) {
  auto how = books.DocumentRead(LedgerDocumentRead::Hold::Wait);
  if (!how) return Status::Failure(how.Error());
  auto read = ReadLedgerDocument(books.Db(), siteID, sys, *how);
  if (!read) return Status::Failure(read.Error());
  if (!*read) return Status::Failure("There is no document " + siteID + "/" + std::to_string(sys));
  return UnpostDocument(books, **read, marks);
}

Status UnpostDocument(PostingBooks& books, const LedgerDocument& document,
                      ReprocessMarks* marks) {
  Connection& db = books.Db();
  std::string named = "Document " + document.trNo;
  if (document.posted == 0) return Status::Failure(named + " is not posted");
  auto period = books.Period(document.periodID);
  if (!period) return Status::Failure(period.Error());
  // Both the AP and the G/L status must be 0. A period that has no row does not block unposting.
  if (*period && ((*period)->apStatus != 0 || (*period)->glStatus != 0))
    return Status::Failure("Period " + std::to_string(document.periodID) + " is closed");

  JournalStore store(db);
  auto journal = store.OfDocument(document);
  if (!journal) return Status::Failure(journal.Error());
  if (*journal && (*journal)->posted) {
    return Status::Failure(
        "Error : Cannot unpost because computer generated journal in G/L has been posted.");
  }
  if (Status s = CheckStatementJournalsUnposted(db, document); !s) return s;
  // The allocations its journal carried are unbooked; without a journal their lines
  // come off the supplier's balance here.
  auto carried = UnbookCarriedAllocations(books, document);
  if (!carried) return Status::Failure(carried.Error());
  if (!*journal) {
    if (Status s = AddToSupplierBalance(db, document, *carried, -1); !s) return s;
  }
  bool keepsJournals = books.KeepsJournals();
  if (*journal) {
    // Read before Remove, since the balance below is reduced by these very lines.
    auto lines = store.Lines((*journal)->journalNo);
    if (!lines) return Status::Failure(lines.Error());
    if (Status s = store.Remove((*journal)->journalNo); !s) return s;
    if (keepsJournals) {
      // For an invoice whose journal has an AP line of 110 and a TAX line of 10, Purchase falls by
      // 110 and VAT_CR by 10.
      if (Status s = AddToSupplierBalance(db, document, *lines, -1); !s) return s;
      if (Status s = SetPosted(db, document.siteID, document.sys, 0); !s) return s;
      return ReprocessMarks::MarkOrNote(marks, db, document.entityID, document.periodID);
    }
    // The journal's lines are not subtracted on this path: the header's guard corrects the balance
    // once Posted is cleared, and doing it here too would count it twice. The marking is done at
    // once, even when a batch passed its collector.
    if (Status s = MarkUnrealisedForReprocessing(db, document.entityID, document.periodID); !s)
      return s;
  } else if (keepsJournals) {
    // Posted while the company kept no journals: its balance was booked from the lines
    // as the journal writer makes them.
    auto lines = DocumentJournal(document, books, false);
    if (!lines) return Status::Failure(lines.Error());
    if (Status s = AddToSupplierBalance(db, document, *lines, -1); !s) return s;
    return SetPosted(db, document.siteID, document.sys, 0);
  }
  // Without journals the header's guard takes the document off the supplier's balance.
  if (Status s = SetPosted(db, document.siteID, document.sys, 0); !s) return s;
  // Comes after the flag is cleared, and its result becomes the result of the unposting.
  return db.RunFollowUps();
}

}  // namespace server
