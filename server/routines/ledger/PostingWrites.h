#pragma once
// The writes of posting a set of documents in one transaction, collected while each
// document is posted (PostingOrder::writes) and then made for all of them in a few
// statements: their journals, what the journals add to the suppliers' balances, and
// their Posted flags, in the order posting one document writes them. Until then a
// document whose number a collected journal carries is refused as one whose journal
// exists. Belongs to the thread of its connection.

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "server/drivers/Connection.h"
#include "server/drivers/Status.h"
#include "server/routines/ledger/JournalLine.h"
#include "server/routines/ledger/JournalStore.h"
#include "server/routines/ledger/LedgerDocument.h"

namespace server {

class PostingWrites {
 public:
  bool CarriesNumber(const std::string& journalNo) const { return numbers_.count(journalNo) > 0; }
  void Add(const LedgerDocument& document, JournalHeader header, std::vector<JournalLine> lines,
           double rate);
  // Writes what was collected, inside the caller's transaction.
  Status Write(Connection& connection);

 private:
  std::deque<LedgerDocument> documents_;  // stable, as the entries point at them
  std::vector<JournalEntry> journals_;
  std::set<std::string> numbers_;
};

}  // namespace server
