#pragma once
// What the module's document lists do around the posting dialog: whether the company
// posts without journals, the checks every posting from a list passes first (the entity's
// system error account, the closing rate of the previous period), whether a journal of
// the ledger is already posted (the document's own, its statement allocations'), and
// the store of one state flag of the highlighted header with the login that changed it.
// On the window's thread, with the document in the RPTransHdr buffer.

#include <string_view>

namespace torva {

// The setting QEV_AP_PostWithoutJurnal is not 0: Post and Unpost only set the mark.
bool PostWithoutJournal();

// The entity's system error account is an account of the chart (a missing entity passes)
// and, outside the opening-balance period, the previous period has a closing rate; the
// first that fails shows its refusal.
bool PostingChecksPass();

// The entity's system error account is an account of the chart (a missing entity
// passes); else the refusal is shown.
bool SystemErrorAccountSet();

// The ledger's journal of this number exists and is posted.
bool JournalPosted(std::string_view journalNo);

// The highlighted document's journal is posted, or the exchange journal of one of its
// allocations made from the supplier statement is (the allocations made in the form are
// booked with the document's own journal); each refusal shown under the caption.
bool RefuseUnpostOfPostedJournals(const char* caption);
// Only the allocations' journals, for a caller whose own journal check comes earlier.
bool RefuseUnpostOfStatementJournals(const char* caption);

// The header read again by its key, the flag set with the changing login, and stored:
// the file manager writes only what changed, so another session's change of the header
// survives. Nothing is written when the header is gone.
enum class HeaderFlag { Posted, Void };
void StoreHeaderFlag(HeaderFlag flag, int value);

}  // namespace torva
