/*
 * Builds document numbers for AP and cash transaction types and checks whether a period is open.
 * The four public number functions differ only in the query that reads a type's settings and in
 * how many numbers they ask for; NextNumbersOf does the work for all of them. It reads the
 * settings, derives the sequence set, checks the length, raises the RPNumbering counter and joins
 * the pieces. Drawing a number does not test the period's status, so a caller that needs an open
 * period has to call RefuseClosedPeriod itself.
 */
#include "server/routines/tax/DocumentTypes.h"

#include <vector>

#include "server/drivers/Counter.h"
#include "server/routines/ClippedText.h"
#include "server/routines/SqlText.h"

namespace server::tax {
namespace {

using R = core::Result<std::string>;

constexpr size_t kDocumentNumberLength = 15;  // RPTransHdr.TrNo

// Pads but never cuts: 7 in 4 digits gives 0007, while 12345 in 4 digits stays 12345.
// NextNumbersOf relies on this to notice a counter that has outgrown its length.
std::string ZeroFilled(long long value, int digits) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
  return text;
}

// '2' continuous: none; '3' periodic: the period in four digits; '4' the period's year in
// two digits and its month; '5' its year.
core::Result<std::string> SequenceSet(Connection& db, char method, long long period) {
  // Methods 2 and 3 return before the query, so they do not notice a period without a PXPeriod
  // row.
  if (method == '2') return R("");
  if (method == '3') return R(ZeroFilled(period, 4));
  static const SqlText kPeriod("SELECT {Year}, {Month} FROM {PXPeriod} WHERE {PeriodID} = ?");
  std::vector<SqlValue> key{SqlValue::Integer(period)};
  auto row = db.Query(kPeriod.For(db), key);
  if (!row) return R::Failure(row.Error());
  if (row->rows.empty()) return R::Failure("Period record:" + std::to_string(period) + " not found");
  // Padding to four digits keeps the substr below in range. Year 2024 and month 3 give 2403 under
  // method 4 and 2024 under method 5.
  std::string year = ZeroFilled(row->rows[0][0].AsInteger(), 4);
  if (method == '4') return R(year.substr(year.size() - 2) + ZeroFilled(row->rows[0][1].AsInteger(), 2));
  return R(year);
}

// The next `count` numbers of a type whose numbering method and counter length the query
// (one '?', the type) reads, drawn in one raise of its counter. The cash module's types
// share the counters of the AP types.
core::Result<std::vector<std::string>> NextNumbersOf(Connection& db, const SqlText& numbering,
                                                     const std::string& type, long long period,
                                                     long long count) {
  using Numbers = core::Result<std::vector<std::string>>;
  std::vector<SqlValue> key{SqlValue::Text(type)};
  auto row = db.Query(numbering.For(db), key);
  if (!row) return Numbers::Failure(row.Error());
  if (row->rows.empty()) return Numbers::Failure("Transaction type " + type + " is unknown");
  std::string method = ClippedText(row->rows[0][0]);
  int digits = static_cast<int>(row->rows[0][1].AsInteger());
  // SequenceSet treats whatever is not 2, 3 or 4 as the yearly method, so other values must be
  // stopped here.
  if (method.size() != 1 || method[0] < '2' || method[0] > '5')
    return Numbers::Failure("Transaction type " + type + " is not numbered by the system");
  auto set = SequenceSet(db, method[0], period);
  if (!set) return Numbers::Failure(set.Error());
  // Testing digits first keeps a negative length out of the unsigned sum. A 3-character type with
  // a 4-character set leaves room for 8 digits; 9 are refused, before the counter is touched.
  if (digits < 1 || type.size() + set->size() + static_cast<size_t>(digits) > kDocumentNumberLength)
    return Numbers::Failure("The numbers of type " + type + " do not fit a document number");
  // The set is part of the key, so each period, month or year counts on its own, and continuous
  // types use one row with an empty set.
  std::vector<SqlValue> counterKey{SqlValue::Text(type), SqlValue::Text(*set)};
  auto first =
      DrawCounterBlock(db, {"RPNumbering", "NextNo", {"TrType", "SeqSet"}}, counterKey, count);
  if (!first) return Numbers::Failure(first.Error());
  std::vector<std::string> numbers;
  numbers.reserve(static_cast<size_t>(count));
  // With a first number of 8 and a count of 3 this yields 8, 9 and 10.
  for (long long drawn = *first; drawn < *first + count; ++drawn) {
    std::string counter = ZeroFilled(drawn, digits);
    // With 3 digits, 999 still fits and 1000 fails the whole block. The counter has been raised by
    // then, so the caller must roll back its transaction to undo the raise.
    if (static_cast<int>(counter.size()) > digits)
      return Numbers::Failure("The counter of type " + type + " is full");
    numbers.push_back(type + *set + counter);
  }
  return Numbers(std::move(numbers));
}

// Taking the front is valid only because both callers ask for exactly one number.
R FirstOf(core::Result<std::vector<std::string>> numbers) {
  if (!numbers) return R::Failure(numbers.Error());
  return R(std::move(numbers->front()));
}

// The column order matters here and in the cash query: NextNumbersOf reads the method first and
// the counter length second.
const SqlText& DocumentNumbering() {
  static const SqlText kType("SELECT {Numbering}, {CL} FROM {RPTRType} WHERE {TrType} = ?");
  return kType;
}

const SqlText& CashDocumentNumbering() {
  static const SqlText kType("SELECT {Numbering}, {CL} FROM {CATrType} WHERE {TrType} = ?");
  return kType;
}

}  // namespace

core::Result<std::string> NextDocumentNumber(Connection& db, const std::string& type,
                                             long long period) {
  return FirstOf(NextNumbersOf(db, DocumentNumbering(), type, period, 1));
}

core::Result<std::vector<std::string>> NextDocumentNumbers(Connection& db, const std::string& type,
                                                           long long period, long long count) {
  return NextNumbersOf(db, DocumentNumbering(), type, period, count);
}

core::Result<std::string> NextCashDocumentNumber(Connection& db, const std::string& type,
                                                 long long period) {
  return FirstOf(NextNumbersOf(db, CashDocumentNumbering(), type, period, 1));
}

core::Result<std::vector<std::string>> NextCashDocumentNumbers(Connection& db,
                                                               const std::string& type,
                                                               long long period, long long count) {
  return NextNumbersOf(db, CashDocumentNumbering(), type, period, count);
}

Status RefuseClosedPeriod(Connection& db, long long period) {
  static const SqlText kStatus("SELECT {AP_Status}, {GL_Status} FROM {PXPeriod} WHERE {PeriodID} = ?");
  std::vector<SqlValue> key{SqlValue::Integer(period)};
  auto row = db.Query(kStatus.For(db), key);
  if (!row) return Status::Failure(row.Error());
  if (row->rows.empty()) return Status::Failure("Period " + std::to_string(period) + " does not exist");
  // Either status being nonzero is enough to refuse.
  if (row->rows[0][0].AsInteger() != 0 || row->rows[0][1].AsInteger() != 0)
    return Status::Failure("Period " + std::to_string(period) + " is closed");
  return Status::Ok();
}

}  // namespace server::tax
