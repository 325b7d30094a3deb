#pragma once
// The allocations a document's own journal carries: its FromMovt 0 allocations as payer,
// the FromMovt 2 allocations on either side of it, and its own advance allocations
// (RPAdvAllocation, FromMovt 0). Posting books them in the document's period
// (AllocationBooking, AdvanceAllocations) and adds their lines to the journal; unposting
// unbooks them again and gives the lines they had. Unposting is also refused while a
// statement or advance-list allocation (FromMovt 1) of the document has its journal
// posted in the ledger. Works through the books' connection, inside its transaction.

#include <vector>

#include "platform/core/Result.h"
#include "server/routines/ledger/JournalLine.h"
#include "server/routines/ledger/LedgerDocument.h"
#include "server/routines/ledger/PostingBooks.h"

namespace server {

core::Result<std::vector<JournalLine>> BookCarriedAllocations(PostingBooks& books,
                                                              const LedgerDocument& document);
core::Result<std::vector<JournalLine>> UnbookCarriedAllocations(PostingBooks& books,
                                                                const LedgerDocument& document);
Status CheckStatementJournalsUnposted(Connection& connection, const LedgerDocument& document);

}  // namespace server
