/*
 * Reads allocation rows and document headers into plain structs and writes the booking columns
 * back. The row queries go through Read, which appends a condition to one fixed column list, and
 * single documents go through ReadDocument. Booking takes the rows of ToBookWith and marks them
 * through a joined list of values; unbooking needs BookedWith first and MarkUnbookedWith after it,
 * because the clearing wipes both the amounts and the columns that find the rows. The store keeps
 * nothing but the connection.
 */
#include "server/routines/allocation/AllocationStore.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "server/routines/SqlText.h"
#include "server/routines/ClippedText.h"
#include "server/routines/allocation/ListedRows.h"

namespace server {
namespace {

// FromRow reads these columns by position, 0 for SiteID up to 20 for PayCarry2, so a column added,
// dropped or moved here must be matched there. The text ends in WHERE and is incomplete without a
// condition.
constexpr const char* kColumns =
    "SELECT {SiteID}, {CATRSys}, {CA_DetSys}, {No_}, {TrNo}, {SchSiteID}, {SchSys}, {SchNo_}, "
    "{Amount}, {FromMovt}, {Booked}, {BookedPeriodID}, {GLJournalNo}, {InvHome1}, {PayHome1}, "
    "{InvCarry1}, {PayCarry1}, {InvHome2}, {PayHome2}, {InvCarry2}, {PayCarry2} "
    "FROM {RPPmtAllocation} WHERE ";

StoredAllocation FromRow(const SqlRow& r) {
  StoredAllocation a;
  a.siteID = ClippedText(r[0]);
  a.catrSys = r[1].AsInteger();
  a.caDetSys = r[2].AsInteger();
  a.no = r[3].AsInteger();
  a.trNo = ClippedText(r[4]);
  a.schSiteID = ClippedText(r[5]);
  a.schSys = r[6].AsInteger();
  a.schNo = r[7].AsInteger();
  a.amount = r[8].AsDecimal();
  a.fromMovt = static_cast<int>(r[9].AsInteger());
  a.booked = r[10].AsInteger() != 0;
  a.bookedPeriodID = r[11].AsInteger();
  a.glJournalNo = ClippedText(r[12]);
  // The period is kept twice, so that a row read back carries a complete booking that unbooking
  // can turn into journal lines without working out the amounts again.
  a.booking.periodID = a.bookedPeriodID;
  a.booking.first = {r[13].AsDecimal(), r[14].AsDecimal(), r[15].AsDecimal(), r[16].AsDecimal()};
  a.booking.second = {r[17].AsDecimal(), r[18].AsDecimal(), r[19].AsDecimal(), r[20].AsDecimal()};
  return a;
}

// The rows a document's journal booked.
constexpr const char* kBookedByDocument =
    "{Booked} = 1 AND {FromMovt} IN (0, 2) AND {BookedSiteID} = ? AND {BookedSys} = ?";

// A document as a side of allocations, from the columns at `at` on.
constexpr const char* kDocumentColumns =
    "h.{SiteID}, h.{Sys}, h.{TransCode}, h.{SuppID}, h.{EntityID}, h.{Approved}, h.{Void_}, "
    "h.{Posted}, h.{TrNo}, h.{CurrencyID}, h.{PeriodID}, h.{XRPeriod}";

// Takes twelve columns in the order of kDocumentColumns. `at` skips what a query selects before
// them: 0 when the document stands alone, 2 when the instalment's key comes first.
AllocationDocument DocumentFromRow(const SqlRow& r, size_t at) {
  AllocationDocument d;
  d.siteID = ClippedText(r[at]);
  d.sys = r[at + 1].AsInteger();
  d.transCode = static_cast<int>(r[at + 2].AsInteger());
  d.suppID = ClippedText(r[at + 3]);
  d.entityID = ClippedText(r[at + 4]);
  d.approved = static_cast<int>(r[at + 5].AsInteger());
  d.voided = static_cast<int>(r[at + 6].AsInteger());
  d.posted = static_cast<int>(r[at + 7].AsInteger());
  d.side = {ClippedText(r[at + 8]), ClippedText(r[at + 9]), r[at + 10].AsInteger(),
            r[at + 11].AsInteger()};
  return d;
}

// The four values that identify an allocation, in the order of the list columns s, c, d and n that
// MarkAllBooked joins on.
std::vector<SqlValue> KeyOf(const StoredAllocation& row) {
  return {SqlValue::Text(row.siteID), SqlValue::Integer(row.catrSys),
          SqlValue::Integer(row.caDetSys), SqlValue::Integer(row.no)};
}

}  // namespace

core::Result<std::vector<StoredAllocation>> AllocationStore::Read(
    const std::string& where, const std::vector<SqlValue>& values, bool lock) {
  using R = core::Result<std::vector<StoredAllocation>>;
  std::string sql = SqlText::Spell(db_, std::string(kColumns) + where);
  // The lock clause has to end the statement, after any ORDER BY, which is why callers put their
  // ordering into `where` and leave the lock to this flag.
  if (lock) sql += db_.RowLockClause(false);
  // The few texts of this store come back for every document a batch posts; each is
  // prepared once.
  auto found = db_.Query(sql, values);
  if (!found) return R::Failure(found.Error());
  std::vector<StoredAllocation> rows;
  for (const SqlRow& r : found->rows) rows.push_back(FromRow(r));
  return R(std::move(rows));
}

// Rows of FromMovt 1 are left out on both sides, since they are booked by journals of their own.
// The rows are locked as they are read, so that they stay unbooked by others until this
// transaction has marked them. The values follow the placeholders: number first, then the
// instalment's site and Sys.
core::Result<std::vector<StoredAllocation>> AllocationStore::ToBookWith(const std::string& siteID,
                                                                        long long sys,
                                                                        const std::string& trNo) {
  // The rows are found by number and by instalment; the kind (FromMovt) is compared as a
  // sum, so that no plan reaches them through the index of kinds, which holds every
  // allocation of the few kinds there are (a table whose statistics were gathered while
  // it was small, or within the run that fills it, would otherwise be read whole).
  return Read(
      "{Booked} = 0 AND (({TrNo} = ? AND {FromMovt} + 0 IN (0, 2)) OR "
      "({SchSiteID} = ? AND {SchSys} = ? AND {FromMovt} + 0 = 2)) ORDER BY {SiteID}, {CATRSys}, "
      "{CA_DetSys}, {No_}",
      {SqlValue::Text(trNo), SqlValue::Text(siteID), SqlValue::Integer(sys)}, true);
}

core::Result<std::vector<StoredAllocation>> AllocationStore::BookedWith(const std::string& siteID,
                                                                        long long sys) {
  // The condition is the one MarkUnbookedWith clears by, so the rows read here and the rows
  // cleared there are the same set. The lock keeps them so between the two calls.
  return Read(std::string(kBookedByDocument) + " ORDER BY {SiteID}, {CATRSys}, {CA_DetSys}, {No_}",
      {SqlValue::Text(siteID), SqlValue::Integer(sys)}, true);
}

core::Result<std::optional<StoredAllocation>> AllocationStore::Find(const std::string& schSiteID,
                                                                    long long schSys,
                                                                    long long schNo, long long no,
                                                                    bool lock) {
  using R = core::Result<std::optional<StoredAllocation>>;
  // The site and the two Sys columns of the allocation's own key are not part of this search, so
  // the result is the first row that fits the instalment and number. No row is an empty optional
  // and not a failure.
  auto rows = Read("{SchSiteID} = ? AND {SchSys} = ? AND {SchNo_} = ? AND {No_} = ?",
                   {SqlValue::Text(schSiteID), SqlValue::Integer(schSys),
                    SqlValue::Integer(schNo), SqlValue::Integer(no)},
                   lock);
  if (!rows) return R::Failure(rows.Error());
  if (rows->empty()) return R(std::nullopt);
  return R(rows->front());
}

Status AllocationStore::MarkBooked(const StoredAllocation& row, const AllocationBooking& booking,
                                   const std::string& bookedSiteID, long long bookedSys,
                                   const std::string& journalNo) {
  // The one-element list points at the caller's row, which lives through the call, so nothing is
  // copied or kept afterwards.
  return MarkAllBooked({{&row, booking}}, bookedSiteID, bookedSys, journalNo);
}

// The row pointers must be set and stay valid until this returns. An empty list runs no statement
// and succeeds. More than kRowsPerStatement rows take several statements, so a failure in a later
// one leaves the earlier rows marked unless the transaction is rolled back.
Status AllocationStore::MarkAllBooked(const std::vector<BookedAllocation>& rows,
                                      const std::string& bookedSiteID, long long bookedSys,
                                      const std::string& journalNo) {
  // Each row's key, period and amounts in a list the update joins by key.
  static const std::vector<ListedColumn> kListed{
      {"s", "bpchar"},    {"c", "integer"},   {"d", "integer"},   {"n", "integer"},
      {"p", "integer"},   {"ih1", "numeric"}, {"ph1", "numeric"}, {"ic1", "numeric"},
      {"pc1", "numeric"}, {"ih2", "numeric"}, {"ph2", "numeric"}, {"ic2", "numeric"},
      {"pc2", "numeric"}};
  // Appends thirteen values for a row: four of the key, the period, then four amounts for each of
  // the two home bookings. They are matched to kListed by position alone, so both must change
  // together.
  auto rowValues = [&rows](size_t i, std::vector<SqlValue>& values) {
    for (SqlValue& v : KeyOf(*rows[i].row)) values.push_back(std::move(v));
    const AllocationBooking& booking = rows[i].booking;
    values.push_back(SqlValue::Integer(booking.periodID));
    for (const HomeAmounts* b : {&booking.first, &booking.second}) {
      for (const core::Decimal* d : {&b->invHome, &b->payHome, &b->invCarry, &b->payCarry})
        values.push_back(SqlValue::Number(*d));
    }
  };
  // The key columns are written with their table name because v is in scope too. The three plain
  // placeholders are the values shared by all rows.
  static const char* const kBook =
      "UPDATE {RPPmtAllocation} SET {Booked} = 1, {BookedPeriodID} = v.p, {BookedSiteID} = ?, "
      "{BookedSys} = ?, {GLJournalNo} = ?, {InvHome1} = v.ih1, {PayHome1} = v.ph1, "
      "{InvCarry1} = v.ic1, {PayCarry1} = v.pc1, {InvHome2} = v.ih2, {PayHome2} = v.ph2, "
      "{InvCarry2} = v.ic2, {PayCarry2} = v.pc2 FROM v WHERE {RPPmtAllocation}.{SiteID} = v.s "
      "AND {RPPmtAllocation}.{CATRSys} = v.c AND {RPPmtAllocation}.{CA_DetSys} = v.d AND "
      "{RPPmtAllocation}.{No_} = v.n";
  // The order here is that of the plain placeholders in kBook: site, Sys, journal number. They
  // bind after the listed rows, whose text comes first in the statement.
  return ListedRows(db_, kListed).Update(
      db_, rows.size(), rowValues, kBook,
      {SqlValue::Text(bookedSiteID), SqlValue::Integer(bookedSys), SqlValue::Text(journalNo)});
}

// Call it only after BookedWith has copied the amounts out; afterwards the same condition finds no
// row, as Booked is 0 and the document's key is gone. Each column MarkAllBooked writes is reset
// here, so a column added there needs its empty value here.
Status AllocationStore::MarkUnbookedWith(const std::string& siteID, long long sys) {
  // The rows BookedWith reads (and holds) for the same document.
  static const SqlText kClear(
      std::string("UPDATE {RPPmtAllocation} SET {Booked} = 0, {BookedPeriodID} = 0, "
                  "{BookedSiteID} = '', {BookedSys} = 0, {GLJournalNo} = '', {InvHome1} = 0, "
                  "{PayHome1} = 0, {InvCarry1} = 0, {PayCarry1} = 0, {InvHome2} = 0, "
                  "{PayHome2} = 0, {InvCarry2} = 0, {PayCarry2} = 0 WHERE ") +
      kBookedByDocument);
  std::vector<SqlValue> values{SqlValue::Text(siteID), SqlValue::Integer(sys)};
  return db_.Execute(kClear.For(db_), values);
}

// The header table is named h in the column list, while conditions may use bare column names, as
// no other table is joined. Only the first row is used, so a condition that can match several
// needs an ORDER BY.
core::Result<std::optional<AllocationDocument>> AllocationStore::ReadDocument(
    const std::string& where, const std::vector<SqlValue>& values) {
  using R = core::Result<std::optional<AllocationDocument>>;
  // Two texts, read once for each allocation a posting books: each is prepared once.
  auto found = db_.Query(
      SqlText::Spell(db_, std::string("SELECT ") + kDocumentColumns + " FROM {RPTransHdr} h WHERE " +
                              where),
      values);
  if (!found) return R::Failure(found.Error());
  if (found->rows.empty()) return R(std::nullopt);
  return R(DocumentFromRow(found->rows[0], 0));
}

// An instalment whose document is missing drops out of the join and has no entry in the map; the
// caller has to treat that as an error. Void documents are not filtered out.
core::Result<std::map<AllocationStore::InstalmentSide, AllocationDocument>>
AllocationStore::DocumentsPaidBy(const std::string& trNo) {
  using R = core::Result<std::map<InstalmentSide, AllocationDocument>>;
  // The rows of ToBookWith with the number as payer, each joined to its instalment's
  // document by the key the row holds.
  static const SqlText kPaid(
      std::string("SELECT a.{SchSiteID}, a.{SchSys}, ") + kDocumentColumns +
      " FROM {RPPmtAllocation} a JOIN {RPTransHdr} h ON h.{SiteID} = a.{SchSiteID} AND "
      "h.{Sys} = a.{SchSys} WHERE a.{Booked} = 0 AND a.{TrNo} = ? AND a.{FromMovt} + 0 IN (0, 2)");
  std::vector<SqlValue> number{SqlValue::Text(trNo)};
  auto found = db_.Query(kPaid.For(db_), number);
  if (!found) return R::Failure(found.Error());
  std::map<InstalmentSide, AllocationDocument> documents;
  for (const SqlRow& r : found->rows) {
    // The key is clipped just as FromRow clips it, so a row's schSiteID and schSys find their
    // entry. Two allocations to one invoice give the same key, and emplace keeps the first.
    documents.emplace(InstalmentSide{ClippedText(r[0]), r[1].AsInteger()}, DocumentFromRow(r, 2));
  }
  return R(std::move(documents));
}

core::Result<std::optional<AllocationDocument>> AllocationStore::Document(const std::string& siteID,
                                                                          long long sys) {
  // Void documents are returned too; a caller that must not use one checks `voided` itself.
  return ReadDocument("{SiteID} = ? AND {Sys} = ?",
                      {SqlValue::Text(siteID), SqlValue::Integer(sys)});
}

core::Result<std::optional<AllocationDocument>> AllocationStore::DocumentNumbered(
    const std::string& trNo) {
  // Should several documents that are not void carry the number, the ordering makes the lowest key
  // the answer each time.
  return ReadDocument("{TrNo} = ? AND {Void_} = 0 ORDER BY {SiteID}, {Sys}",
                      {SqlValue::Text(trNo)});
}

}  // namespace server
