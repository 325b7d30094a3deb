#include <array>
#include <string_view>

#include "server/routines/SqlText.h"
#include "server/routines/allocation/AdvanceAllocations.h"
#include "server/routines/allocation/AllocationLines.h"
#include "server/routines/ledger/SupplierBalance.h"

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

}  // namespace

Status AddToSupplierBalance(Connection& db, const LedgerDocument& document,
                            const std::vector<JournalLine>& lines, int sign) {
  bool credit = false;
  Column payable = PayableColumn(document.transCode, credit);
  if (payable == kColumns) return Status::Ok();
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
  if (!any) return Status::Ok();

  // The row, made first when it is missing (by another connection at the same moment
  // too), read and held for the rest of the transaction in one statement.
  static const SqlText kHold(
      "INSERT INTO {APBalance} ({SuppID}, {PeriodID}, {EntityID}) VALUES (?, ?, ?) "
      "ON CONFLICT ({SuppID}, {PeriodID}, {EntityID}) DO UPDATE SET {SuppID} = excluded.{SuppID} "
      "RETURNING {Purchase}, {Purch_Return}, {Payment}, {DB_Adjust}, {CR_Adjust}, {VAT_DB}, "
      "{VAT_CR}, {Adv_DB}, {Adv_CR}, {Beginning}, {Checks_Rcv}, {Checks_Begin}, "
      "{Checks_Clear}, {Adv_Begin}, {VAT_Begin}");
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
    Decimal now = stored[c].AsDecimal() + change[c];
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

}  // namespace server
