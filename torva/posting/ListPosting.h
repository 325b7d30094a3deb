#pragma once
// What the module's document lists do around the posting dialog: whether the company
// posts without journals, the checks every posting from a list passes first (the entity's
// system error account, the closing rate of the previous period), whether a journal of
// the ledger is already posted, and the store of one state flag of the highlighted header
// with the login that changed it. On the window's thread, with the document in the
// RPTransHdr buffer.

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

// A journal of one of the document's own allocations made from the supplier statement is
// posted in the ledger: the refusal is shown under the caption and true comes back. The
// allocations made in a form are booked with the document's own journal.
bool StatementJournalRefusesUnpost(const char* caption);

// The ledger's journal of this number exists and is posted.
bool JournalPosted(std::string_view journalNo);

// The header read again by its key, the flag set with the changing login, and stored:
// the file manager writes only what changed, so another session's change of the header
// survives. Nothing is written when the header is gone.
enum class HeaderFlag { Posted, Void };
void StoreHeaderFlag(HeaderFlag flag, int value);

}  // namespace torva
