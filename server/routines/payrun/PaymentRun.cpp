/*
 * Reads a payment run and its payable lines and takes the row locks its callers rely on, all on
 * the connection they pass in. Nothing is kept between calls: the locks and the unwritten work
 * belong to the caller's transaction and end with it. A read that fails comes back as a failure,
 * while a run that does not exist or has no payable lines is a normal, empty answer, so callers
 * must test for both.
 */
#include "server/routines/payrun/PaymentRun.h"

#include "server/routines/ClippedText.h"
#include "server/routines/SqlText.h"

namespace server::payrun {

core::Result<std::optional<HeldRun>> HoldRun(Connection& db, const std::string& site,
                                             long long sys) {
  using R = core::Result<std::optional<HeldRun>>;
  // The columns are read by position below, row[0] to row[7], so a new column belongs at the end
  // or the indexes must move with it.
  static const SqlText kRun(
      "SELECT {SiteID}, {Sys}, {EntityID}, {CollectionDate}, {DaysAhead}, {void_}, {Confirm}, "
      "{OrderNo} FROM {APCollection} WHERE {SiteID} = ? AND {Sys} = ?");
  std::vector<SqlValue> key{SqlValue::Text(site), SqlValue::Integer(sys)};
  auto rows = db.Query(kRun.For(db) + db.RowLockClause(false), key);
  if (!rows) return R::Failure(rows.Error());
  // No such run is a success without a value; the caller decides whether that is an error.
  if (rows->rows.empty()) return R(std::nullopt);
  const SqlRow& row = rows->rows[0];
  // The date is cut to its first 10 characters, so '2024-03-05 00:00:00' becomes '2024-03-05'.
  return R(HeldRun{.site = ClippedText(row[0]),
                   .entity = ClippedText(row[2]),
                   .collectionDate = row[3].AsText().substr(0, 10),
                   .sys = row[1].AsInteger(),
                   .daysAhead = row[4].AsInteger(),
                   .isVoid = row[5].AsInteger() != 0,
                   .confirmed = row[6].AsInteger() != 0,
                   .orderNo = ClippedText(row[7])});
}

Status HoldEntity(Connection& db, const std::string& entity) {
  // Setting the column to itself changes no data but makes the database lock the row until the
  // transaction ends. An unknown entity matches no row, so the call succeeds and holds nothing.
  static const SqlText kHold(
      "UPDATE {PXEntity} SET {EntityID} = {EntityID} WHERE {EntityID} = ?");
  std::vector<SqlValue> key{SqlValue::Text(entity)};
  return db.Execute(kHold.For(db), key);
}

core::Result<std::vector<PayableLine>> ReadPayableLines(Connection& db, const std::string& site,
                                                        long long sys) {
  using R = core::Result<std::vector<PayableLine>>;
  // The order matters beyond display: AllocateReturn hands out a return's amount in this sequence,
  // so another order would settle other instalments.
  static const SqlText kLines(
      "SELECT {InvoiceNo}, {SchNo}, {Type_}, {TRType}, {ListID}, {Amount}, {InvSiteID}, {InvSys}, "
      "{SuppID}, {CurrencyID}, {Discrepancy} FROM {VAPCollectionPayable} WHERE {SiteID} = ? AND "
      "{Sys} = ? ORDER BY {InvoiceNo}, {SchNo}");
  std::vector<SqlValue> key{SqlValue::Text(site), SqlValue::Integer(sys)};
  auto rows = db.Query(kLines.For(db), key);
  if (!rows) return R::Failure(rows.Error());
  std::vector<PayableLine> lines;
  lines.reserve(rows->rows.size());
  for (const SqlRow& row : rows->rows) {
    lines.push_back({.invoiceNo = ClippedText(row[0]),
                     .schNo = row[1].AsInteger(),
                     .type = static_cast<int>(row[2].AsInteger()),
                     .trType = ClippedText(row[3]),
                     .listID = ClippedText(row[4]),
                     .amount = row[5].AsDecimal(),
                     .invoiceSite = ClippedText(row[6]),
                     .invoiceSys = row[7].AsInteger(),
                     .supplier = ClippedText(row[8]),
                     .currency = ClippedText(row[9]),
                     .open = row[10].AsDecimal()});
  }
  return R(std::move(lines));
}

}  // namespace server::payrun
