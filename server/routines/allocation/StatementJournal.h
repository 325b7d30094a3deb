#pragma once
// The journal of a statement allocation (FromMovt 1) or advance allocation: its own
// journal of the company's realised exchange journal type, numbered from that type's
// counter, in the effective period and the entity given, with the lines of
// AllocationLines (or of AdvanceAllocations); written with the
// supplier's balance and the unrealised calculation marked for reprocessing, and removed
// the same way. Works through the books' connection, inside its transaction.

#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "server/routines/allocation/AllocationBooking.h"
#include "server/routines/allocation/AllocationStore.h"
#include "server/routines/ledger/JournalLine.h"
#include "server/routines/ledger/PostingBooks.h"

namespace server {

struct StatementJournalOrder {
  std::string entityID;
  std::string batchID;
  std::string login;
  int sourceKind = 0;     // 90 payment allocations, 91 advance allocations
  std::string sourceSiteID;  // what the journal books: the allocation's site ...
  long long sourceSys = 0;   // ... and number (or the settled document's Sys)
};

// The realised exchange journal type (APTableNames.RealizedJournalType), refused unless it
// is a system type that is not a budget type; the batch, refused when blank or unknown.
core::Result<std::string> RealisedJournalType(PostingBooks& books);
Status CheckBatch(PostingBooks& books, const std::string& batchID);

// Writes the journal of the lines in the period and gives its number; blank when there
// are no lines (then nothing is written). The supplier's balance books it as a journal of
// the document's kind (the payer's, or the settled document's of an advance allocation).
core::Result<std::string> WriteStatementJournal(PostingBooks& books,
                                                const AllocationDocument& document,
                                                long long periodID,
                                                const std::vector<JournalLine>& lines,
                                                const StatementJournalOrder& order);
Status RemoveStatementJournal(Connection& connection, const std::string& journalNo);

}  // namespace server
