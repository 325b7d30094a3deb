#include "server/routines/ledger/JournalStore.h"

#include <algorithm>

#include "platform/core/Date.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "server/routines/SqlText.h"
#include "server/routines/ClippedText.h"

namespace server {
namespace {

std::string DocumentDescription(const LedgerDocument& document) {
  static const char* const kNames[] = {"Purchase Invoice", "Purchase Return",
                                       "Credit Adjustment", "Payment", "Debit Adjustment"};
  const char* kind = "Document";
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

// A journal line's columns, and the most lines (or headers) one insert takes (far below
// the bound parameters either engine allows in a statement).
constexpr size_t kLineColumns = 12;
constexpr size_t kLinesPerInsert = 100;

// The insert of `rows` journal lines at once, as the engine spells it.
std::string LineInsert(const Connection& db, size_t rows) {
  static const SqlText kHead(
      "INSERT INTO {GLTRDtl} ({JournalNo}, {LineNo}, {COAID}, {Role}, {SuppID}, {DocSiteID}, "
      "{DocSys}, {CurrencyID}, {Rate}, {Amount}, {Amount1}, {Amount2}) VALUES ");
  std::string sql = kHead.For(db);
  sql.reserve(sql.size() + rows * 40);
  for (size_t r = 0; r < rows; ++r) {
    sql += r == 0 ? "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)" : ", (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
  }
  return sql;
}

}  // namespace

core::Result<bool> JournalStore::NumberUsed(const std::string& journalNo) {
  static const SqlText kUsed("SELECT count(*) FROM {GLTRHdr} WHERE {JournalNo} = ?");
  std::vector<SqlValue> number{SqlValue::Text(journalNo)};
  auto found = db_.Query(kUsed.For(db_), number);
  if (!found) return core::Result<bool>::Failure(found.Error());
  return core::Result<bool>(!found->rows.empty() && found->rows[0][0].AsInteger() > 0);
}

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

Status JournalStore::Write(const LedgerDocument& document, const JournalHeader& header,
                           const std::vector<JournalLine>& lines, double rate) {
  return WriteAll({JournalEntry{&document, header, lines, rate}});
}

Status JournalStore::WriteAll(const std::vector<JournalEntry>& journals) {
  static const SqlText kHeader(
      "INSERT INTO {GLTRHdr} ({JournalNo}, {JournalType}, {PeriodID}, {EntityID}, {Posted}, "
      "{BatchID}, {JournalDate}, {Description}, {SourceApp}, {SourceKind}, {SourceSiteID}, "
      "{SourceSys}, {CreatedBy}, {CreatedAt}, {PostedBy}) VALUES ");
  static const SqlText kCostCentre(
      "INSERT INTO {GLTRDtlCC} ({JournalNo}, {LineNo}, {CC_No}, {CC_ID}, {Amount}, {Amount1}, "
      "{Amount2}) VALUES (?, ?, ?, ?, ?, ?, ?)");
  std::string now = core::Date::Today().ToIso() + " " + core::Time::Now().ToIso();
  // The headers, then the lines, each in a few statements of many rows.
  for (size_t first = 0; first < journals.size(); first += kLinesPerInsert) {
    size_t count = std::min(kLinesPerInsert, journals.size() - first);
    std::string sql = kHeader.For(db_);
    std::vector<SqlValue> values;
    for (size_t j = first; j < first + count; ++j) {
      const LedgerDocument& document = *journals[j].document;
      const JournalHeader& header = journals[j].header;
      sql += j == first ? "(?, ?, ?, ?, 0, ?, ?, ?, 'AP', ?, ?, ?, ?, ?, '')"
                        : ", (?, ?, ?, ?, 0, ?, ?, ?, 'AP', ?, ?, ?, ?, ?, '')";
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
    }
    if (Status s = db_.Execute(sql, values); !s) return s;
  }
  // Every journal's lines, numbered from 1 in each journal.
  struct Placed {
    const JournalEntry* journal;
    const JournalLine* line;
    long long lineNo;
  };
  std::vector<Placed> placed;
  for (const JournalEntry& journal : journals) {
    long long lineNo = 0;
    for (const JournalLine& line : journal.lines) placed.push_back({&journal, &line, ++lineNo});
  }
  for (size_t first = 0; first < placed.size(); first += kLinesPerInsert) {
    size_t count = std::min(kLinesPerInsert, placed.size() - first);
    StatementLease insert = db_.Prepare(LineInsert(db_, count));
    if (!insert.Ok()) return insert.Error();
    insert->Reset();
    for (size_t i = 0; i < count; ++i) {
      const Placed& p = placed[first + i];
      const LedgerDocument& document = *p.journal->document;
      const JournalLine& l = *p.line;
      int at = static_cast<int>(i * kLineColumns);
      insert->BindText(at + 1, p.journal->header.journalNo);
      insert->BindInteger(at + 2, p.lineNo);
      insert->BindInteger(at + 3, l.coaid);
      insert->BindText(at + 4, l.role);
      insert->BindText(at + 5, l.suppID);
      insert->BindText(at + 6, document.siteID);
      insert->BindInteger(at + 7, document.sys);
      insert->BindText(at + 8, document.currencyID);
      insert->BindReal(at + 9, p.journal->rate);
      insert->BindDecimal(at + 10, l.amount);
      insert->BindDecimal(at + 11, l.amount1);
      insert->BindDecimal(at + 12, l.amount2);
    }
    if (insert->Next() == Statement::Step::Error) return insert->Error();
  }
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

Status JournalStore::Remove(const std::string& journalNo) {
  static const SqlText kCostCentres("DELETE FROM {GLTRDtlCC} WHERE {JournalNo} = ?");
  static const SqlText kLines("DELETE FROM {GLTRDtl} WHERE {JournalNo} = ?");
  static const SqlText kHeader("DELETE FROM {GLTRHdr} WHERE {JournalNo} = ?");
  std::vector<SqlValue> number{SqlValue::Text(journalNo)};
  for (const SqlText* sql : {&kCostCentres, &kLines, &kHeader}) {
    if (Status s = db_.Execute(sql->For(db_), number); !s) return s;
  }
  return Status::Ok();
}

}  // namespace server
