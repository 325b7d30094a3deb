/*
 * Gives a statement or advance allocation a journal of its own and takes it back when the
 * allocation is gone. Writing settles the journal type, draws a number, stores header and lines,
 * adds the lines to the supplier's balance and marks the unrealised calculation of the same entity
 * and period. Removal reads the stored journal back and applies the same balance step with the
 * opposite sign before deleting it. A failure part way returns at once without undoing earlier
 * steps, so the caller's transaction has to roll them back.
 */
#include "server/routines/allocation/StatementJournal.h"

#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "server/drivers/Counter.h"
#include "server/routines/SqlText.h"
#include "server/routines/ledger/DocumentPosting.h"
#include "server/routines/ledger/JournalStore.h"
#include "server/routines/ledger/SupplierBalance.h"

namespace server {
namespace {

// A minimum width, not a limit: longer counter values keep all their digits.
constexpr int kCounterDigits = 7;

// The journal as the supplier's balance books it: the payer's kind, supplier and
// currency, in the journal's period and entity.
LedgerDocument BalanceDocument(int transCode, const std::string& suppID,
                               const std::string& entityID, long long periodID) {
  LedgerDocument d;
  d.transCode = transCode;
  d.suppID = suppID;
  d.entityID = entityID;
  d.periodID = periodID;
  return d;
}

// Draws from the counter row of the journal type and 'FX' until a number is free. Each attempt
// advances the counter, so a number already taken is skipped for good; after 1000 taken numbers in
// a row the call fails.
core::Result<std::string> DrawJournalNumber(PostingBooks& books, const std::string& journalType) {
  using R = core::Result<std::string>;
  Connection& db = books.Db();
  JournalStore journals(db);
  CounterTable counter{"GLNUMBERING", "NextNo", {"JournalType", "SeqSet"}};
  std::vector<SqlValue> key{SqlValue::Text(journalType), SqlValue::Text("FX")};
  // A number that a journal carries already (written by hand in the ledger) is passed.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    auto drawn = DrawCounter(db, counter, key);
    if (!drawn) return R::Failure(drawn.Error());
    std::string digits = std::to_string(*drawn);
    // 42 becomes 0000042, while 12345678 stays whole. Without the size test the unsigned
    // subtraction would wrap for eight digits or more.
    if (digits.size() < kCounterDigits) digits.insert(0, kCounterDigits - digits.size(), '0');
    std::string number = journalType + digits;
    auto used = journals.NumberUsed(number);
    if (!used) return R::Failure(used.Error());
    if (!*used) return R(number);
  }
  return R::Failure("no free journal number of type " + journalType);
}

}  // namespace

core::Result<std::string> RealisedJournalType(PostingBooks& books) {
  using R = core::Result<std::string>;
  Connection& db = books.Db();
  // The left join keeps the settings row when its type is unknown, so a null type must be tested
  // as well as an empty result. A null budget flag counts as not a budget type.
  static const SqlText kType(
      "SELECT t.{JournalType}, t.{System_}, coalesce(t.{Budget_}, 0) FROM {APTableNames} n "
      "LEFT JOIN {GLJournalType} t ON t.{JournalType} = n.{RealizedJournalType} WHERE n.{ID} = 1");
  auto found = db.Query(kType.For(db));
  if (!found) return R::Failure(found.Error());
  if (found->rows.empty() || found->rows[0][0].IsNull() || found->rows[0][1].AsInteger() != 1 ||
      found->rows[0][2].AsInteger() != 0) {
    return R::Failure(
        "The realized forex journal type of the AP settings is not a system journal type");
  }
  return R(std::string(core::Clip(found->rows[0][0].AsText())));
}

Status CheckBatch(PostingBooks& books, const std::string& batchID) {
  if (batchID.empty()) return Status::Failure("AP Batch ID not found");
  auto known = books.BatchExists(batchID);
  if (!known) return Status::Failure(known.Error());
  if (!*known) return Status::Failure("AP Batch ID not found");
  return Status::Ok();
}

core::Result<std::string> WriteStatementJournal(PostingBooks& books,
                                                const AllocationDocument& payer,
                                                long long periodID,
                                                const std::vector<JournalLine>& lines,
                                                const StatementJournalOrder& order) {
  using R = core::Result<std::string>;
  // The type is checked before the lines, so a wrong setting is refused even when there is nothing
  // to book. The number is drawn after the empty test, so an empty journal uses none up.
  auto type = RealisedJournalType(books);
  if (!type) return R::Failure(type.Error());
  if (lines.empty()) return R(std::string());
  auto number = DrawJournalNumber(books, *type);
  if (!number) return R::Failure(number.Error());

  Connection& db = books.Db();
  // The journal's source carries the order's kind, site and number; the balance document below
  // carries the payer's own transCode instead.
  LedgerDocument source = BalanceDocument(order.sourceKind, payer.suppID, order.entityID,
                                          periodID);
  source.siteID = order.sourceSiteID;
  source.sys = order.sourceSys;
  source.trNo = payer.side.trNo;
  source.currencyID = payer.side.currencyID;
  source.trDate = core::Date::Today();
  JournalStore journals(db);
  JournalHeader header{*number, *type, order.batchID, order.login, false};
  if (Status s = journals.Write(source, header, lines, 0); !s) return R::Failure(s.Message());
  LedgerDocument balance = BalanceDocument(payer.transCode, payer.suppID, order.entityID, periodID);
  if (Status s = AddToSupplierBalance(db, balance, lines, 1); !s) return R::Failure(s.Message());
  if (Status s = MarkUnrealisedForReprocessing(db, order.entityID, periodID); !s)
    return R::Failure(s.Message());
  return R(*number);
}

// A journal that no longer exists counts as removed, so a repeated call succeeds.
Status RemoveStatementJournal(Connection& db, const std::string& journalNo) {
  static const SqlText kHeader(
      "SELECT {PeriodID}, {EntityID} FROM {GLTRHdr} WHERE {JournalNo} = ?");
  auto header = db.Query(kHeader.For(db), std::vector<SqlValue>{SqlValue::Text(journalNo)});
  if (!header) return Status::Failure(header.Error());
  if (header->rows.empty()) return Status::Ok();
  // Period and entity come from the stored header, so the reversal reaches the balance that was
  // booked.
  long long periodID = header->rows[0][0].AsInteger();
  std::string entityID(core::Clip(header->rows[0][1].AsText()));
  JournalStore journals(db);
  auto lines = journals.Lines(journalNo);
  if (!lines) return Status::Failure(lines.Error());
  // The supplier is taken from the first line, so the lines must be read before the journal is
  // deleted.
  std::string suppID = lines->empty() ? "" : lines->front().suppID;
  // Its AP and exchange lines cancel in the payer's own column, whichever kind it is.
  LedgerDocument balance = BalanceDocument(static_cast<int>(DocumentKind::Payment), suppID,
                                           entityID, periodID);
  if (Status s = AddToSupplierBalance(db, balance, *lines, -1); !s) return s;
  if (Status s = MarkUnrealisedForReprocessing(db, entityID, periodID); !s) return s;
  return journals.Remove(journalNo);
}

}  // namespace server
