#pragma once
// The journal writer: the lines a document's journal carries, by its kind.
//   1 invoice      AP -N on the group's payables; EXP +a(L) per line on the line's
//                  account; TAX +t on each tax type's account, the rest on the group's VAT
//   2 return       the same with the signs turned and the return accounts
//   11 credit adj. AP -N; CONTRA +X on the document's contra account with its cost
//                  centres; TAX +T on VAT
//   32 debit adj.  AP +N; CONTRA -X; TAX -T
//   12 payment     AP +N; CTR -X on the group's temporary account; TAX -T on VAT
//   opening 1 / 2  (the opening-balance period, no lines) AP -N / +N, CTR +N / -N
// with N the net amount, T the tax, X = N - T, a(L) a line's net less its tax. Lines of
// one role, account and supplier are added up; each is converted on its own, the AP
// line exactly as the document's net amount converts; what keeps a home currency from
// balancing goes to the entity's system error account (ERR). The document currency
// always balances. With checkAccounts, an account that is not set (0, not in the chart
// of accounts, or another entity's) is refused:
//   "{role} account of G/L group {group} for entity {entity} is not set".
// A missing rate is refused too. Reads masters through the books.

#include <vector>

#include "platform/core/Result.h"
#include "server/routines/ledger/JournalLine.h"
#include "server/routines/ledger/LedgerDocument.h"
#include "server/routines/ledger/PostingBooks.h"

namespace server {

core::Result<std::vector<JournalLine>> DocumentJournal(const LedgerDocument& document,
                                                       PostingBooks& books, bool checkAccounts);

// The refusal of a missing rate, as posting words it.
std::string MissingRate(const std::string& currency, long long ratePeriod);

}  // namespace server
