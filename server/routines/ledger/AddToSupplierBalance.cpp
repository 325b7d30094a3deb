#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <string_view>

#include "server/routines/SqlText.h"
#include "server/routines/allocation/AdvanceAllocations.h"
#include "server/routines/allocation/AllocationLines.h"
#include "server/routines/ledger/SupplierBalance.h"
#include "server/routines/ClippedText.h"
#include "server/routines/allocation/ListedRows.h"

namespace server {
namespace {

using core::Decimal;

// The columns of APBalance that the journal writer keeps, in this order.
enum Column {
  kPurchase,
  kPurchReturn,
  kPayment,
  kDbAdjust,
  kCrAdjust,
  kVatDb,
  kVatCr,
  kAdvDb,
  kAdvCr,
  kColumns
};

// Where a document's AP line goes, and whether it counts as its credit (a payable raised).
Column PayableColumn(int transCode, bool& credit) {
  credit = false;
  switch (static_cast<DocumentKind>(transCode)) {
    case DocumentKind::Invoice:
      credit = true;
      return kPurchase;
    case DocumentKind::CreditAdjustment:
      credit = true;
      return kCrAdjust;
    case DocumentKind::Return:
      return kPurchReturn;
    case DocumentKind::Payment:
      return kPayment;
    case DocumentKind::DebitAdjustment:
      return kDbAdjust;
  }
  return kColumns;
}

// What the journal lines of the document add to its row, signed; nothing when they add
// nothing.
std::optional<std::array<Decimal, kColumns>> ChangeOf(const LedgerDocument& document,
                                                     const std::vector<JournalLine>& lines,
                                                     int sign) {
  bool credit = false;
  Column payable = PayableColumn(document.transCode, credit);
  if (payable == kColumns) return std::nullopt;
  std::array<Decimal, kColumns> change{};
  for (const JournalLine& line : lines) {
    if (line.role == role::kPayable) {
      // A credit on the payables raises the balance: an invoice's AP line is -conv1(N).
      change[payable] += credit ? -line.amount1 : line.amount1;
    } else if (line.role == role::kRealised || line.role == role::kReversal) {
      // An allocation's exchange difference x: its AP part -x stands on an AP line of the
      // journal, so it is taken off the document's own column and adjusts the balance,
      // a credit (x > 0) raising it.
      change[payable] += credit ? -line.amount1 : line.amount1;
      if (core::Decimal() < line.amount1) {
        change[kCrAdjust] += line.amount1;
      } else {
        change[kDbAdjust] -= line.amount1;
      }
    } else if (line.role == role::kAdvance) {
      // An advance allocation's residue on the advance account: a debit raises the
      // advance balance, a credit lowers it.
      if (core::Decimal() < line.amount1) {
        change[kAdvDb] += line.amount1;
      } else {
        change[kAdvCr] -= line.amount1;
      }
    } else if (line.role == role::kTax) {
      if (credit) {
        change[kVatCr] += line.amount1;
      } else {
        change[kVatDb] -= line.amount1;
      }
    }
  }
  bool any = false;
  for (Decimal& amount : change) {
    if (sign < 0) amount = -amount;
    any = any || !amount.IsZero();
  }
  if (!any) return std::nullopt;
  return change;
}

constexpr const char* kBalanceColumns =
    "{Purchase}, {Purch_Return}, {Payment}, {DB_Adjust}, {CR_Adjust}, {VAT_DB}, {VAT_CR}, "
    "{Adv_DB}, {Adv_CR}";

}  // namespace

Status AddToSupplierBalance(Connection& db, const LedgerDocument& document,
                            const std::vector<JournalLine>& lines, int sign) {
  std::optional<std::array<Decimal, kColumns>> change = ChangeOf(document, lines, sign);
  if (!change) return Status::Ok();

  // The row, made first when it is missing (by another connection at the same moment
  // too), read and held for the rest of the transaction in one statement.
  static const SqlText kHold(
      std::string("INSERT INTO {APBalance} ({SuppID}, {PeriodID}, {EntityID}) VALUES (?, ?, ?) "
                  "ON CONFLICT ({SuppID}, {PeriodID}, {EntityID}) DO UPDATE SET {SuppID} = "
                  "excluded.{SuppID} RETURNING ") +
      kBalanceColumns +
      ", {Beginning}, {Checks_Rcv}, {Checks_Begin}, {Checks_Clear}, {Adv_Begin}, {VAT_Begin}");
  static const SqlText kUpdate(
      "UPDATE {APBalance} SET {Purchase} = ?, {Purch_Return} = ?, {Payment} = ?, "
      "{DB_Adjust} = ?, {CR_Adjust} = ?, {VAT_DB} = ?, {VAT_CR} = ?, {Adv_DB} = ?, {Adv_CR} = ? "
      "WHERE {SuppID} = ? AND {PeriodID} = ? AND {EntityID} = ?");
  static const SqlText kDelete(
      "DELETE FROM {APBalance} WHERE {SuppID} = ? AND {PeriodID} = ? AND {EntityID} = ?");
  std::vector<SqlValue> key{SqlValue::Text(document.suppID), SqlValue::Integer(document.periodID),
                            SqlValue::Text(document.entityID)};
  auto found = db.Query(kHold.For(db), key);
  if (!found) return Status::Failure(found.Error());
  if (found->rows.empty()) return Status::Failure("the supplier balance cannot be read");
  const SqlRow& stored = found->rows[0];
  std::vector<SqlValue> values;
  bool empty = true;
  for (size_t c = 0; c < kColumns; ++c) {
    Decimal now = stored[c].AsDecimal() + (*change)[c];
    empty = empty && now.IsZero();
    values.push_back(SqlValue::Number(now));
  }
  for (size_t c = kColumns; c < stored.size(); ++c) empty = empty && stored[c].AsDecimal().IsZero();
  // A row that removing journals leaves at nothing goes, so that posting and unposting a
  // supplier's first document leaves the table as it was.
  if (empty && sign < 0) return db.Execute(kDelete.For(db), key);
  values.insert(values.end(), key.begin(), key.end());
  return db.Execute(kUpdate.For(db), values);
}

Status AddAllToSupplierBalances(Connection& db, const std::vector<JournalEntry>& journals) {
  // The changes by row; a row that some journal changes is written even where the
  // changes add up to nothing, as one journal after another would write it.
  using Key = std::tuple<std::string, long long, std::string>;
  std::map<Key, std::array<Decimal, kColumns>> changes;
  for (const JournalEntry& journal : journals) {
    const LedgerDocument& d = *journal.document;
    std::optional<std::array<Decimal, kColumns>> change = ChangeOf(d, journal.lines, 1);
    if (!change) continue;
    auto [at, added] = changes.try_emplace(Key{d.suppID, d.periodID, d.entityID});
    for (size_t c = 0; c < kColumns; ++c) at->second[c] += (*change)[c];
  }
  std::vector<std::pair<const Key*, std::array<Decimal, kColumns>>> rows;
  for (auto start = changes.begin(); start != changes.end();) {
    // The rows, made first where missing, read and held in one statement, by key.
    std::string sql = SqlText::Spell(db, "INSERT INTO {APBalance} ({SuppID}, {PeriodID}, {EntityID}) VALUES ");
    std::vector<SqlValue> keys;
    auto end = start;
    for (size_t n = 0; end != changes.end() && n < ListedRows::kRowsPerStatement; ++end, ++n) {
      sql += n == 0 ? "(?, ?, ?)" : ", (?, ?, ?)";
      const auto& [supplier, period, entity] = end->first;
      keys.insert(keys.end(), {SqlValue::Text(supplier), SqlValue::Integer(period),
                               SqlValue::Text(entity)});
    }
    sql += SqlText::Spell(db, std::string(" ON CONFLICT ({SuppID}, {PeriodID}, {EntityID}) DO "
                                          "UPDATE SET {SuppID} = excluded.{SuppID} RETURNING "
                                          "{SuppID}, {PeriodID}, {EntityID}, ") +
                                  kBalanceColumns);
    auto found = db.Query(sql, keys);
    if (!found) return Status::Failure(found.Error());
    for (const SqlRow& stored : found->rows) {
      auto at = changes.find(Key{ClippedText(stored[0]), stored[1].AsInteger(), ClippedText(stored[2])});
      if (at == changes.end()) return Status::Failure("the supplier balance cannot be read");
      std::array<Decimal, kColumns> now{};
      for (size_t c = 0; c < kColumns; ++c) now[c] = stored[3 + c].AsDecimal() + at->second[c];
      rows.emplace_back(&at->first, now);
    }
    start = end;
  }
  if (rows.size() != changes.size()) return Status::Failure("the supplier balance cannot be read");
  static const std::vector<ListedColumn> kListed{
      {"s", "bpchar"},   {"p", "integer"},  {"e", "bpchar"},   {"c0", "numeric"},
      {"c1", "numeric"}, {"c2", "numeric"}, {"c3", "numeric"}, {"c4", "numeric"},
      {"c5", "numeric"}, {"c6", "numeric"}, {"c7", "numeric"}, {"c8", "numeric"}};
  static const char* const kUpdate =
      "UPDATE {APBalance} SET {Purchase} = v.c0, {Purch_Return} = v.c1, {Payment} = v.c2, "
      "{DB_Adjust} = v.c3, {CR_Adjust} = v.c4, {VAT_DB} = v.c5, {VAT_CR} = v.c6, "
      "{Adv_DB} = v.c7, {Adv_CR} = v.c8 FROM v WHERE {APBalance}.{SuppID} = v.s AND "
      "{APBalance}.{PeriodID} = v.p AND {APBalance}.{EntityID} = v.e";
  auto rowValues = [&rows](size_t i, std::vector<SqlValue>& values) {
    const auto& [supplier, period, entity] = *rows[i].first;
    values.insert(values.end(), {SqlValue::Text(supplier), SqlValue::Integer(period),
                                 SqlValue::Text(entity)});
    for (const Decimal& amount : rows[i].second) values.push_back(SqlValue::Number(amount));
  };
  return ListedRows(db, kListed).Update(db, rows.size(), rowValues, kUpdate, {});
}

}  // namespace server
