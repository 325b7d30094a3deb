/*
 * Keeps AP documents' journals in three ledger tables joined by journal number: a header, its
 * numbered lines and the cost-centre splits of those lines. Writing goes header, lines, splits,
 * and removal runs the other way. Reading joins the splits back to their lines through the line
 * number that writing assigned. No method opens or ends a transaction: the first failed statement
 * returns at once and leaves earlier rows in place, so the caller has to roll back.
 */
#include "server/routines/ledger/JournalStore.h"

#include <algorithm>

#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "server/routines/RowsInsert.h"
#include "server/routines/SqlText.h"
#include "server/routines/ClippedText.h"

namespace server {
namespace {

// Builds the header's description from kind, number and supplier: transCode 2, number 1001 and
// supplier S1 give "Purchase Return 1001 S1". It is not shortened here; WriteAll cuts it.
std::string DocumentDescription(const LedgerDocument& document) {
  static const char* const kNames[] = {"Purchase Invoice", "Purchase Return",
                                       "Credit Adjustment", "Payment", "Debit Adjustment"};
  const char* kind = "Document";
  // A code outside the five kinds matches no case and keeps the neutral word "Document", so the
  // description is never without a leading word.
  switch (static_cast<DocumentKind>(document.transCode)) {
    case DocumentKind::Invoice:
      kind = kNames[0];
      break;
    case DocumentKind::Return:
      kind = kNames[1];
      break;
    case DocumentKind::CreditAdjustment:
      kind = kNames[2];
      break;
    case DocumentKind::Payment:
      kind = kNames[3];
      break;
    case DocumentKind::DebitAdjustment:
      kind = kNames[4];
      break;
  }
  return std::string(kind) + " " + document.trNo + " " + document.suppID;
}

}  // namespace

// The count is not narrowed to AP journals, so a number taken by a journal from any other source
// counts as used too. A failed query comes back as a failure, never as "not used".
core::Result<bool> JournalStore::NumberUsed(const std::string& journalNo) {
  static const SqlText kUsed("SELECT count(*) FROM {GLTRHdr} WHERE {JournalNo} = ?");
  std::vector<SqlValue> number{SqlValue::Text(journalNo)};
  auto found = db_.Query(kUsed.For(db_), number);
  if (!found) return core::Result<bool>::Failure(found.Error());
  return core::Result<bool>(!found->rows.empty() && found->rows[0][0].AsInteger() > 0);
}

// Looks the journal up by its source columns and not by its number, so a journal of another source
// that happens to carry the same number is not taken for this document's. Only the first row is
// read and no order is asked for, which relies on one journal per site, Sys and kind.
core::Result<std::optional<JournalHeader>> JournalStore::OfDocument(
    const LedgerDocument& document) {
  using R = core::Result<std::optional<JournalHeader>>;
  static const SqlText kJournal(
      "SELECT {JournalNo}, {JournalType}, {BatchID}, {CreatedBy}, {Posted} FROM {GLTRHdr} "
      "WHERE {SourceSiteID} = ? AND {SourceSys} = ? AND {SourceApp} = 'AP' AND {SourceKind} = ?");
  std::vector<SqlValue> source{SqlValue::Text(document.siteID), SqlValue::Integer(document.sys),
                               SqlValue::Integer(document.transCode)};
  auto found = db_.Query(kJournal.For(db_), source);
  if (!found) return R::Failure(found.Error());
  if (found->rows.empty()) return R(std::nullopt);
  const SqlRow& row = found->rows[0];
  return R(JournalHeader{ClippedText(row[0]), ClippedText(row[1]), ClippedText(row[2]), ClippedText(row[3]),
                         row[4].AsInteger() != 0});
}

// Reads lines and splits in two queries and joins them in memory. A number without lines gives an
// empty list, not an error.
core::Result<std::vector<JournalLine>> JournalStore::Lines(const std::string& journalNo) {
  using R = core::Result<std::vector<JournalLine>>;
  static const SqlText kLines(
      "SELECT {LineNo}, {Role}, {COAID}, {SuppID}, {Amount}, {Amount1}, {Amount2} FROM {GLTRDtl} "
      "WHERE {JournalNo} = ? ORDER BY {LineNo}");
  static const SqlText kCostCentres(
      "SELECT {LineNo}, {CC_No}, {CC_ID}, {Amount}, {Amount1}, {Amount2} FROM {GLTRDtlCC} "
      "WHERE {JournalNo} = ? ORDER BY {LineNo}, {CC_No}, {CC_ID}");
  std::vector<SqlValue> number{SqlValue::Text(journalNo)};
  auto found = db_.Query(kLines.For(db_), number);
  if (!found) return R::Failure(found.Error());
  std::vector<JournalLine> lines;
  // Runs parallel to lines: numbers[i] is the stored LineNo of lines[i], which JournalLine itself
  // has no field for.
  std::vector<long long> numbers;
  for (const SqlRow& row : found->rows) {
    JournalLine line;
    line.role = ClippedText(row[1]);
    line.coaid = row[2].AsInteger();
    line.suppID = ClippedText(row[3]);
    line.amount = row[4].AsDecimal();
    line.amount1 = row[5].AsDecimal();
    line.amount2 = row[6].AsDecimal();
    numbers.push_back(row[0].AsInteger());
    lines.push_back(std::move(line));
  }
  auto splits = db_.Query(kCostCentres.For(db_), number);
  if (!splits) return R::Failure(splits.Error());
  for (const SqlRow& row : splits->rows) {
    for (size_t i = 0; i < numbers.size(); ++i) {
      if (numbers[i] != row[0].AsInteger()) continue;
      lines[i].costCentres.push_back({row[1].AsInteger(), ClippedText(row[2]), row[3].AsDecimal(),
                                      row[4].AsDecimal(), row[5].AsDecimal()});
    }
  }
  return R(std::move(lines));
}

// The lines are copied into the entry, while the document is only pointed to for the length of the
// call.
Status JournalStore::Write(const LedgerDocument& document, const JournalHeader& header,
                           const std::vector<JournalLine>& lines, double rate) {
  return WriteAll({JournalEntry{&document, header, lines, rate}});
}

// Each entry's document must be set and outlive the call, since it is dereferenced unchecked for
// both header and lines.
Status JournalStore::WriteAll(const std::vector<JournalEntry>& journals) {
  static constexpr std::string_view kHeader =
      "INSERT INTO {GLTRHdr} ({JournalNo}, {JournalType}, {PeriodID}, {EntityID}, {Posted}, "
      "{BatchID}, {JournalDate}, {Description}, {SourceApp}, {SourceKind}, {SourceSiteID}, "
      "{SourceSys}, {CreatedBy}, {CreatedAt}, {PostedBy}) VALUES ";
  static constexpr std::string_view kLine =
      "INSERT INTO {GLTRDtl} ({JournalNo}, {LineNo}, {COAID}, {Role}, {SuppID}, {DocSiteID}, "
      "{DocSys}, {CurrencyID}, {Rate}, {Amount}, {Amount1}, {Amount2}) VALUES ";
  static const SqlText kCostCentre(
      "INSERT INTO {GLTRDtlCC} ({JournalNo}, {LineNo}, {CC_No}, {CC_ID}, {Amount}, {Amount1}, "
      "{Amount2}) VALUES (?, ?, ?, ?, ?, ?, ?)");
  // Taken once, so all journals written together carry the same CreatedAt.
  std::string now = core::Date::Today().ToIso() + " " + core::Time::Now().ToIso();
  // The headers, then the lines, each in a few statements of many rows.
  Status headers = InsertRows(
      db_, kHeader, "(?, ?, ?, ?, 0, ?, ?, ?, 'AP', ?, ?, ?, ?, ?, '')", journals.size(),
      [&](size_t j, std::vector<SqlValue>& values) {
        const LedgerDocument& document = *journals[j].document;
        const JournalHeader& header = journals[j].header;
        // Twelve values for fifteen columns: Posted, SourceApp and PostedBy are literals in the
        // row pattern, so header.posted is ignored. The order must follow the column list. An
        // empty date is stored as NULL and the description is cut to 100 characters.
        values.insert(values.end(),
                      {SqlValue::Text(header.journalNo), SqlValue::Text(header.journalType),
                       SqlValue::Integer(document.periodID), SqlValue::Text(document.entityID),
                       SqlValue::Text(header.batchID),
                       document.trDate.IsEmpty() ? SqlValue::Null()
                                                 : SqlValue::Text(document.trDate.ToIso()),
                       SqlValue::Text(DocumentDescription(document).substr(0, 100)),
                       SqlValue::Integer(document.transCode), SqlValue::Text(document.siteID),
                       SqlValue::Integer(document.sys), SqlValue::Text(header.createdBy),
                       SqlValue::Text(now)});
      });
  if (!headers) return headers;
  // Every journal's lines, numbered from 1 in each journal.
  struct Placed {
    const JournalEntry* journal;
    const JournalLine* line;
    long long lineNo;
  };
  // Flattens the lines of all journals so that one insert can span them; two journals of 3 and 2
  // lines give five entries numbered 1, 2, 3, 1, 2. The pointers lead into the caller's journals,
  // which stay unchanged during the call.
  std::vector<Placed> placed;
  for (const JournalEntry& journal : journals) {
    long long lineNo = 0;
    for (const JournalLine& line : journal.lines) placed.push_back({&journal, &line, ++lineNo});
  }
  Status lines = InsertRows(
      db_, kLine, "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", placed.size(),
      [&](size_t i, std::vector<SqlValue>& values) {
        const Placed& p = placed[i];
        const LedgerDocument& document = *p.journal->document;
        const JournalLine& l = *p.line;
        // Currency and rate come from the document and its entry, so they are the same on every
        // line of a journal; only account, role, supplier and amounts vary.
        values.insert(values.end(),
                      {SqlValue::Text(p.journal->header.journalNo), SqlValue::Integer(p.lineNo),
                       SqlValue::Integer(l.coaid), SqlValue::Text(l.role),
                       SqlValue::Text(l.suppID), SqlValue::Text(document.siteID),
                       SqlValue::Integer(document.sys), SqlValue::Text(document.currencyID),
                       SqlValue::Real(p.journal->rate), SqlValue::Number(l.amount),
                       SqlValue::Number(l.amount1), SqlValue::Number(l.amount2)});
      });
  if (!lines) return lines;
  // Splits go in one statement each, under the lineNo their line was just stored with; Lines
  // depends on that match.
  for (const Placed& p : placed) {
    for (const JournalCostCentre& cc : p.line->costCentres) {
      std::vector<SqlValue> split{SqlValue::Text(p.journal->header.journalNo),
                                  SqlValue::Integer(p.lineNo), SqlValue::Integer(cc.ccNo),
                                  SqlValue::Text(cc.ccID), SqlValue::Number(cc.amount),
                                  SqlValue::Number(cc.amount1), SqlValue::Number(cc.amount2)};
      if (Status s = db_.Execute(kCostCentre.For(db_), split); !s) return s;
    }
  }
  return Status::Ok();
}

// Does not look at Posted, so the caller must settle beforehand whether the journal may go.
Status JournalStore::Remove(const std::string& journalNo) {
  static const SqlText kCostCentres("DELETE FROM {GLTRDtlCC} WHERE {JournalNo} = ?");
  static const SqlText kLines("DELETE FROM {GLTRDtl} WHERE {JournalNo} = ?");
  static const SqlText kHeader("DELETE FROM {GLTRHdr} WHERE {JournalNo} = ?");
  std::vector<SqlValue> number{SqlValue::Text(journalNo)};
  // Dependent rows go first and the header last, so no split or line is left without its header
  // between the steps.
  for (const SqlText* sql : {&kCostCentres, &kLines, &kHeader}) {
    if (Status s = db_.Execute(sql->For(db_), number); !s) return s;
  }
  return Status::Ok();
}

}  // namespace server
