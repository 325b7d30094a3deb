/*
 * Collects posted documents with their journals, then writes the whole set. Add keeps its own copy
 * of each document and ties a journal entry to it, so Write does not depend on the caller's
 * objects. Write stops at the first step that fails and leaves undoing the earlier ones to the
 * caller's transaction.
 */
#include "server/routines/ledger/PostingWrites.h"

#include <utility>

#include "server/routines/allocation/ListedRows.h"
#include "server/routines/ledger/SupplierBalance.h"

namespace server {

void PostingWrites::Add(const LedgerDocument& document, JournalHeader header,
                        std::vector<JournalLine> lines, double rate) {
  documents_.push_back(document);
  // Taken before the header is moved into the entry below, which may leave its number empty.
  numbers_.insert(header.journalNo);
  journals_.push_back({&documents_.back(), std::move(header), std::move(lines), rate});
}

Status PostingWrites::Write(Connection& db) {
  JournalStore store(db);
  if (Status s = store.WriteAll(journals_); !s) return s;
  if (Status s = AddAllToSupplierBalances(db, journals_); !s) return s;
  // Posted last, as the header's guard then finds each journal.
  static const std::vector<ListedColumn> kListed{{"s", "bpchar"}, {"y", "integer"}};
  // One row per journal, its values in the order of kListed: site as s, then sys as y.
  auto rowValues = [this](size_t i, std::vector<SqlValue>& values) {
    values.push_back(SqlValue::Text(journals_[i].document->siteID));
    values.push_back(SqlValue::Integer(journals_[i].document->sys));
  };
  return ListedRows(db, kListed)
      .Update(db, journals_.size(), rowValues,
              "UPDATE {RPTransHdr} SET {Posted} = 1 FROM v WHERE {RPTransHdr}.{SiteID} = v.s AND "
              "{RPTransHdr}.{Sys} = v.y",
              {});
}

}  // namespace server
