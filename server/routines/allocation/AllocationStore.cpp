#include "server/routines/allocation/AllocationStore.h"

#include "platform/core/Text.h"
#include "server/routines/SqlText.h"
#include "server/routines/ClippedText.h"

namespace server {
namespace {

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
  a.booking.periodID = a.bookedPeriodID;
  a.booking.first = {r[13].AsDecimal(), r[14].AsDecimal(), r[15].AsDecimal(), r[16].AsDecimal()};
  a.booking.second = {r[17].AsDecimal(), r[18].AsDecimal(), r[19].AsDecimal(), r[20].AsDecimal()};
  return a;
}

std::vector<SqlValue> KeyOf(const StoredAllocation& row) {
  return {SqlValue::Text(row.siteID), SqlValue::Integer(row.catrSys),
          SqlValue::Integer(row.caDetSys), SqlValue::Integer(row.no)};
}

}  // namespace

core::Result<std::vector<StoredAllocation>> AllocationStore::Read(
    const std::string& where, const std::vector<SqlValue>& values, bool lock) {
  using R = core::Result<std::vector<StoredAllocation>>;
  std::string sql = SqlText::Spell(db_, std::string(kColumns) + where);
  if (lock) sql += db_.RowLockClause(false);
  // The few texts of this store come back for every document a batch posts; each is
  // prepared once.
  auto found = db_.Query(sql, values);
  if (!found) return R::Failure(found.Error());
  std::vector<StoredAllocation> rows;
  for (const SqlRow& r : found->rows) rows.push_back(FromRow(r));
  return R(std::move(rows));
}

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
  return Read(
      "{Booked} = 1 AND {FromMovt} IN (0, 2) AND {BookedSiteID} = ? AND {BookedSys} = ? "
      "ORDER BY {SiteID}, {CATRSys}, {CA_DetSys}, {No_}",
      {SqlValue::Text(siteID), SqlValue::Integer(sys)}, true);
}

core::Result<std::optional<StoredAllocation>> AllocationStore::Find(const std::string& schSiteID,
                                                                    long long schSys,
                                                                    long long schNo, long long no,
                                                                    bool lock) {
  using R = core::Result<std::optional<StoredAllocation>>;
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
  static const SqlText kMark(
      "UPDATE {RPPmtAllocation} SET {Booked} = 1, {BookedPeriodID} = ?, {BookedSiteID} = ?, "
      "{BookedSys} = ?, {GLJournalNo} = ?, {InvHome1} = ?, {PayHome1} = ?, {InvCarry1} = ?, "
      "{PayCarry1} = ?, {InvHome2} = ?, {PayHome2} = ?, {InvCarry2} = ?, {PayCarry2} = ? "
      "WHERE {SiteID} = ? AND {CATRSys} = ? AND {CA_DetSys} = ? AND {No_} = ?");
  std::vector<SqlValue> values{SqlValue::Integer(booking.periodID), SqlValue::Text(bookedSiteID),
                               SqlValue::Integer(bookedSys), SqlValue::Text(journalNo)};
  for (const HomeAmounts* b : {&booking.first, &booking.second}) {
    for (const core::Decimal* d : {&b->invHome, &b->payHome, &b->invCarry, &b->payCarry})
      values.push_back(SqlValue::Number(*d));
  }
  for (SqlValue& v : KeyOf(row)) values.push_back(std::move(v));
  return db_.Execute(kMark.For(db_), values);
}

Status AllocationStore::MarkUnbooked(const StoredAllocation& row) {
  static const SqlText kClear(
      "UPDATE {RPPmtAllocation} SET {Booked} = 0, {BookedPeriodID} = 0, {BookedSiteID} = '', "
      "{BookedSys} = 0, {GLJournalNo} = '', {InvHome1} = 0, {PayHome1} = 0, {InvCarry1} = 0, "
      "{PayCarry1} = 0, {InvHome2} = 0, {PayHome2} = 0, {InvCarry2} = 0, {PayCarry2} = 0 "
      "WHERE {SiteID} = ? AND {CATRSys} = ? AND {CA_DetSys} = ? AND {No_} = ?");
  return db_.Execute(kClear.For(db_), KeyOf(row));
}

core::Result<std::optional<AllocationDocument>> AllocationStore::ReadDocument(
    const std::string& where, const std::vector<SqlValue>& values) {
  using R = core::Result<std::optional<AllocationDocument>>;
  // Two texts, read once for each allocation a posting books: each is prepared once.
  auto found = db_.Query(
      SqlText::Spell(db_,
                     "SELECT {SiteID}, {Sys}, {TransCode}, {SuppID}, {EntityID}, {Approved}, "
                     "{Void_}, {Posted}, {TrNo}, {CurrencyID}, {PeriodID}, {XRPeriod} "
                     "FROM {RPTransHdr} WHERE " + where),
      values);
  if (!found) return R::Failure(found.Error());
  if (found->rows.empty()) return R(std::nullopt);
  const SqlRow& r = found->rows[0];
  AllocationDocument d;
  d.siteID = ClippedText(r[0]);
  d.sys = r[1].AsInteger();
  d.transCode = static_cast<int>(r[2].AsInteger());
  d.suppID = ClippedText(r[3]);
  d.entityID = ClippedText(r[4]);
  d.approved = static_cast<int>(r[5].AsInteger());
  d.voided = static_cast<int>(r[6].AsInteger());
  d.posted = static_cast<int>(r[7].AsInteger());
  d.side = {ClippedText(r[8]), ClippedText(r[9]), r[10].AsInteger(), r[11].AsInteger()};
  return R(std::move(d));
}

core::Result<std::optional<AllocationDocument>> AllocationStore::Document(const std::string& siteID,
                                                                          long long sys) {
  return ReadDocument("{SiteID} = ? AND {Sys} = ?",
                      {SqlValue::Text(siteID), SqlValue::Integer(sys)});
}

core::Result<std::optional<AllocationDocument>> AllocationStore::DocumentNumbered(
    const std::string& trNo) {
  return ReadDocument("{TrNo} = ? AND {Void_} = 0 ORDER BY {SiteID}, {Sys}",
                      {SqlValue::Text(trNo)});
}

}  // namespace server
