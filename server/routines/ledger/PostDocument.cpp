/*
 * Posts one approved ledger document in two stages: checks that only read, then the bookings. The
 * checks take their masters from PostingBooks, and the first that fails decides the message the
 * caller sees. The bookings start with the carried allocations and then split: without journals
 * the supplier's balance and the Posted flag are set, with journals the journal is written as well
 * or handed to PostingWrites for later. A refusal can still come after the first booking, so the
 * caller needs a transaction it can roll back.
 */
#include <string>

#include "server/routines/allocation/CarriedAllocations.h"
#include "server/routines/ledger/DocumentJournal.h"
#include "server/routines/ledger/DocumentPosting.h"
#include "server/routines/ledger/JournalStore.h"
#include "server/routines/ledger/LedgerDocument.h"
#include "server/routines/ledger/SupplierBalance.h"

namespace server {
namespace {

Status Refused(std::string why) {
  return Status::Failure(std::move(why));
}

// A document without a number is named by its key, for example "Document S1/42", so that the
// message still points to one header.
std::string Named(const LedgerDocument& document) {
  return "Document " + (document.trNo.empty() ? document.siteID + "/" + std::to_string(document.sys)
                                               : document.trNo);
}

// A number that starts with ':' counts as not final, just like an empty one.
bool FinalNumber(const std::string& number) {
  return !number.empty() && number[0] != ':';
}

// The rates the journal needs: the document currency's, and the second currency's unless
// the document is in it.
Status CheckRates(const LedgerDocument& document, Money& money) {
  const std::string& currency = document.currencyID;
  if (!money.Rate(document.xrPeriod, currency)) return Refused(MissingRate(currency, document.xrPeriod));
  const std::string& second = money.Currencies().second;
  // An empty second currency means there is none to convert to. Rates found here stay in Money, so
  // the conversions that follow do not query them again.
  if (!second.empty() && currency != second && !money.Rate(document.xrPeriod, second))
    return Refused(MissingRate(second, document.xrPeriod));
  return Status::Ok();
}

// An invoice or return outside the opening-balance period is booked from its lines,
// which must add up to it.
Status CheckLines(const LedgerDocument& document, const PeriodState& period) {
  if (document.transCode != static_cast<int>(DocumentKind::Invoice) &&
      document.transCode != static_cast<int>(DocumentKind::Return))
    return Status::Ok();
  if (document.lines.empty()) {
    // The opening period excuses only the absence of lines. If the document has lines there, they
    // must still add up.
    if (period.opening) return Status::Ok();
    return Refused(Named(document) + " has no lines");
  }
  core::Decimal sum;
  for (const LedgerDocumentLine& line : document.lines) sum += line.netAmt;
  // The comparison is exact, with no tolerance: lines of 60 and 39.99 against a net amount of 100
  // are refused.
  if (sum != document.netAmt) {
    return Refused("The lines of document " + document.trNo + " add up to " + sum.ToString(4) +
                   ", not to its net amount " + document.netAmt.ToString(4));
  }
  return Status::Ok();
}

}  // namespace

Status PostDocument(PostingBooks& books, const std::string& siteID, long long sys,
                    const PostingOrder& order) {
  auto how = books.DocumentRead(LedgerDocumentRead::Hold::Wait);
  if (!how) return Status::Failure(how.Error());
  auto read = ReadLedgerDocument(books.Db(), siteID, sys, *how);
  if (!read) return Status::Failure(read.Error());
  if (!*read) return Refused("There is no document " + siteID + "/" + std::to_string(sys));
  return PostDocument(books, **read, order);
}

// Works from the document as the caller read it and does not read the header again, so the
// approved, posted and void flags are as fresh as that read.
Status PostDocument(PostingBooks& books, const LedgerDocument& document,
                    const PostingOrder& order) {
  Connection& db = books.Db();
  bool journal = books.KeepsJournals();

  if (!IsLedgerKind(document.transCode)) {
    return Refused(Named(document) + " is of kind " + std::to_string(document.transCode) +
                   "; only kinds 1, 2, 11, 12 and 32 are posted");
  }
  // A void document is never approved; saying why is the clearer refusal.
  if (document.voided != 0) return Refused(Named(document) + " is void");
  if (document.posted != 0) return Refused(Named(document) + " is posted already");
  if (document.approved != 1) return Refused(Named(document) + " is not approved");
  if (!FinalNumber(document.trNo)) return Refused(Named(document) + " has no final number");
  // Journals collected in order.writes are not in the database yet, so numberJournaled cannot show
  // them. CarriesNumber finds a number already taken by an earlier document of the same run.
  if (journal && (document.numberJournaled ||
                  (order.writes && order.writes->CarriesNumber(document.JournalNo()))))
    return Refused("Journal number already exists in GL.");
  auto period = books.Period(document.periodID);
  if (!period) return Status::Failure(period.Error());
  if (!*period) return Refused("Period " + std::to_string(document.periodID) + " does not exist");
  if ((*period)->apStatus != 0 || (*period)->glStatus != 0)
    return Refused("Period " + std::to_string(document.periodID) + " is closed");

  std::string batchID = order.batchID;
  std::string journalType;
  if (journal) {
    auto entity = books.Entity(document.entityID);
    if (!entity) return Status::Failure(entity.Error());
    // PostSystemDocuments leaves the order's batch empty, and the entity's row supplies it here. A
    // user's posting keeps the batch it named and must also hold a grant for it.
    if (order.bySystem) batchID = *entity ? (*entity)->batchID : "";
    auto known = books.BatchExists(batchID);
    if (!known) return Status::Failure(known.Error());
    if (!*known) return Refused("Batch " + batchID + " is unknown");
    if (!order.bySystem) {
      auto granted = books.BatchGranted(batchID, order.login);
      if (!granted) return Status::Failure(granted.Error());
      if (!*granted) return Refused("Batch " + batchID + " is not granted to " + order.login);
    }
    // An entity without a row gives an empty type, which IsAPJournalType answers with false, so it
    // ends in the same refusal as an entity with no type set.
    journalType = *entity ? (*entity)->apJournalType : "";
    auto ap = books.IsAPJournalType(journalType);
    if (!ap) return Status::Failure(ap.Error());
    if (!*ap) return Refused("The AP journal type of entity " + document.entityID + " is not set");
  }
  if (Status s = CheckRates(document, books.Conversions()); !s) return s;
  if (!(*period)->opening) {
    // The previous period is found by number: a document in period 14 needs period 13 to exist
    // with a ClosingRateID other than 0.
    auto previous = books.Period(document.periodID - 1);
    if (!previous) return Status::Failure(previous.Error());
    if (!*previous || (*previous)->closingRateID == 0)
      return Refused("There is no closing rate in previous period.");
  }
  if (Status s = CheckLines(document, **period); !s) return s;

  // The allocations the document's journal carries, booked with their exchange
  // differences.
  auto carried = BookCarriedAllocations(books, document);
  if (!carried) return Refused(carried.Error());
  if (!journal) {
    // Only the carried lines are added here. The document's own lines reach the balance through
    // BookSupplierBalance once Posted is set; adding them here as well would count them twice.
    if (Status s = AddToSupplierBalance(db, document, *carried, 1); !s) return s;
    // The header's guard books the supplier's balance when Posted changes; run it now, so
    // that a refusal there is this document's.
    if (Status s = SetPosted(db, document.siteID, document.sys, 1); !s) return s;
    return db.RunFollowUps();
  }
  auto made = DocumentJournal(document, books, true);
  if (!made) return Refused(made.Error());
  std::vector<JournalLine> lines = *made;
  // One list serves both the journal and the supplier's balance, so the carried lines must join it
  // before either is written.
  lines.insert(lines.end(), carried->begin(), carried->end());
  JournalHeader header{document.JournalNo(), journalType, batchID,
                       order.bySystem ? std::string(kSystemLogin) : order.login, false};
  // CheckRates has already refused a missing rate, so the fallback of 0 is not reached from here.
  auto rate = books.Conversions().Rate(document.xrPeriod, document.currencyID);
  // The collected path stops short of the journal, the balance and the Posted flag, which
  // PostingWrites writes at the end of the run. The carried allocations above have been booked by
  // then.
  if (order.writes) {
    order.writes->Add(document, std::move(header), std::move(lines), rate ? rate->ToDouble() : 0);
    return ReprocessMarks::MarkOrNote(order.marks, db, document.entityID, document.periodID);
  }
  JournalStore store(db);
  if (Status s = store.Write(document, header, lines, rate ? rate->ToDouble() : 0); !s) return s;
  if (Status s = AddToSupplierBalance(db, document, lines, 1); !s) return s;
  if (Status s = SetPosted(db, document.siteID, document.sys, 1); !s) return s;
  return ReprocessMarks::MarkOrNote(order.marks, db, document.entityID, document.periodID);
}

}  // namespace server
