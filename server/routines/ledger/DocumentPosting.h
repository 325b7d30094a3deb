#pragma once
// Posting one AP document to the ledger and unposting it again.
//
// PostDocument refuses, in this order: a kind other than 1, 2, 11, 12 and 32; a document
// that is void, is posted already or is not approved; a number that is empty or starts
// with ':', or that a journal carries already; a period whose AP or G/L status is not
// open; a batch that is unknown or not granted to the login; an entity without its AP
// journal type; a missing rate, or no closing rate in the previous period (but in the
// opening-balance period); an invoice or return outside the opening-balance period
// without lines, or whose lines do not add up to its net amount; then the journal
// writer's refusals (DocumentJournal). Otherwise it writes the journal unposted in the
// ledger, adds it to the supplier's balance, marks the entity's unrealised exchange
// calculation of the period and later ones for reprocessing, and sets Posted. When the
// company posts without journals (QEV_AP_PostWithoutJurnal) no journal is written and
// the guard of the header books the supplier's balance when Posted changes.
//
// UnpostDocument refuses a document that is not posted, a closed period, and a journal
// the ledger has posted; otherwise it removes exactly what posting wrote.
//
// Both lock the document's row first (or take it as the caller read and holds it) and
// work inside the caller's transaction. A batch run may leave the reprocessing marks to
// its end (ReprocessMarks), once per entity rather than once per document; a set of
// documents posted together may leave their journals, balances and Posted flags to its
// end (PostingWrites), where a number one of them carries counts as journaled already.

#include <string>

#include "server/drivers/Status.h"
#include "server/routines/ledger/LedgerDocument.h"
#include "server/routines/ledger/PostingBooks.h"
#include "server/routines/ledger/PostingWrites.h"
#include "server/routines/ledger/ReprocessMarks.h"

namespace server {

struct PostingOrder {
  std::string login;    // without trailing blanks
  std::string batchID;  // the ledger batch the journal goes into
  // Posted by the system as soon as it is approved (a system type's document): into its
  // entity's batch, whoever approved it.
  bool bySystem = false;
  // Where a batch run collects the marks for its end; none: marked at once.
  ReprocessMarks* marks = nullptr;
  // Where a set of documents posted together collects the journals, balances and Posted
  // flags to write for all at its end (journal mode only); none: written at once.
  PostingWrites* writes = nullptr;
};

Status PostDocument(PostingBooks& books, const std::string& siteID, long long sys,
                    const PostingOrder& order);
Status UnpostDocument(PostingBooks& books, const std::string& siteID, long long sys,
                      ReprocessMarks* marks = nullptr);
// The same for a document the caller has read with its header held for the transaction
// (PostingBooks::DocumentRead).
Status PostDocument(PostingBooks& books, const LedgerDocument& held, const PostingOrder& order);
Status UnpostDocument(PostingBooks& books, const LedgerDocument& held, ReprocessMarks* marks);

// Marks the AP calculation of unrealised exchange differences of the entity for period
// and every later period to be made again.
Status MarkUnrealisedForReprocessing(Connection& connection, const std::string& entityID,
                                     long long periodID);
// Sets the document's Posted flag.
Status SetPosted(Connection& connection, const std::string& siteID, long long sys, int posted);

// The login the system posts its own documents as.
inline constexpr std::string_view kSystemLogin = "SYSTEM";

}  // namespace server
