#pragma once
// The journals of AP documents in the ledger's tables: GLTRHdr with its lines (GLTRDtl)
// and their cost-centre splits (GLTRDtlCC). A document's journal is found by the
// document it books (SourceApp 'AP', its site and Sys, its kind); its number is the
// document's. Works through the caller's connection, inside the caller's transaction.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "server/drivers/Connection.h"
#include "server/routines/ledger/JournalLine.h"
#include "server/routines/ledger/LedgerDocument.h"

namespace server {

struct JournalHeader {
  std::string journalNo;
  std::string journalType;
  std::string batchID;
  std::string createdBy;
  bool posted = false;  // posted by the ledger
};

// A document's journal as it is written.
struct JournalEntry {
  const LedgerDocument* document = nullptr;
  JournalHeader header;
  std::vector<JournalLine> lines;
  double rate = 0;  // the document currency's rate, shown on each line
};

class JournalStore {
 public:
  explicit JournalStore(Connection& connection) : db_(connection) {}

  // Whether any journal carries the number (over all entities).
  core::Result<bool> NumberUsed(const std::string& journalNo);
  // The journal of the document, or none.
  core::Result<std::optional<JournalHeader>> OfDocument(const LedgerDocument& document);
  core::Result<std::vector<JournalLine>> Lines(const std::string& journalNo);
  // Writes the document's journal unposted in the ledger: its number, type, period,
  // entity, date and batch, then its lines in order and their cost-centre splits.
  Status Write(const LedgerDocument& document, const JournalHeader& header,
               const std::vector<JournalLine>& lines, double rate);
  // The same for the journals of several documents, in few statements.
  Status WriteAll(const std::vector<JournalEntry>& journals);
  // Removes the journal with its lines and their splits.
  Status Remove(const std::string& journalNo);

 private:
  Connection& db_;
};

}  // namespace server
