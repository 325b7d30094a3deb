#include "server/routines/allocation/AdvanceAllocations.h"

#include "platform/core/Text.h"
#include "server/routines/SqlText.h"
#include "server/routines/allocation/AllocationLines.h"
#include "server/routines/ClippedText.h"

namespace server {
namespace {

using core::Decimal;

constexpr const char* kColumns =
    "SELECT {SiteID}, {Sys}, {LineNo}, {AdvTrNo}, {AdvLineNo}, {Amount}, {FromMovt}, {Booked}, "
    "{JournalNo}, {BookedPeriodID}, {AdvHome1}, {InvHome1}, {AdvHome2}, {InvHome2} "
    "FROM {RPAdvAllocation} WHERE ";

StoredAdvanceAllocation FromRow(const SqlRow& r) {
  StoredAdvanceAllocation a;
  a.siteID = ClippedText(r[0]);
  a.sys = r[1].AsInteger();
  a.lineNo = r[2].AsInteger();
  a.advTrNo = ClippedText(r[3]);
  a.advLineNo = r[4].AsInteger();
  a.amount = r[5].AsDecimal();
  a.fromMovt = static_cast<int>(r[6].AsInteger());
  a.booked = r[7].AsInteger() != 0;
  a.journalNo = ClippedText(r[8]);
  a.booking = {r[9].AsInteger(), r[10].AsDecimal(), r[11].AsDecimal(), r[12].AsDecimal(),
               r[13].AsDecimal()};
  return a;
}

std::vector<SqlValue> KeyOf(const StoredAdvanceAllocation& row) {
  return {SqlValue::Text(row.siteID), SqlValue::Integer(row.sys), SqlValue::Integer(row.lineNo),
          SqlValue::Text(row.advTrNo), SqlValue::Integer(row.advLineNo)};
}

constexpr const char* kKey =
    "{SiteID} = ? AND {Sys} = ? AND {LineNo} = ? AND {AdvTrNo} = ? AND {AdvLineNo} = ?";

}  // namespace

core::Result<std::vector<StoredAdvanceAllocation>> AdvanceAllocations::Read(
    const std::string& where, const std::vector<SqlValue>& values) {
  using R = core::Result<std::vector<StoredAdvanceAllocation>>;
  Connection& db = books_.Db();
  std::string sql = SqlText::Spell(db, std::string(kColumns) + where) + db.RowLockClause(false);
  // The few texts of these reads come back for every document a batch posts; each is
  // prepared once.
  auto found = db.Query(sql, values);
  if (!found) return R::Failure(found.Error());
  std::vector<StoredAdvanceAllocation> rows;
  for (const SqlRow& r : found->rows) rows.push_back(FromRow(r));
  return R(std::move(rows));
}

core::Result<std::vector<StoredAdvanceAllocation>> AdvanceAllocations::OfDocument(
    const std::string& siteID, long long sys, int fromMovt, bool booked) {
  return Read(
      "{SiteID} = ? AND {Sys} = ? AND {FromMovt} = ? AND {Booked} = ? ORDER BY {LineNo}, "
      "{AdvTrNo}, {AdvLineNo}",
      {SqlValue::Text(siteID), SqlValue::Integer(sys), SqlValue::Integer(fromMovt),
       SqlValue::Integer(booked ? 1 : 0)});
}

core::Result<std::optional<StoredAdvanceAllocation>> AdvanceAllocations::Find(
    const std::string& siteID, long long sys, long long lineNo, const std::string& advTrNo,
    long long advLineNo) {
  using R = core::Result<std::optional<StoredAdvanceAllocation>>;
  auto rows = Read(kKey, {SqlValue::Text(siteID), SqlValue::Integer(sys), SqlValue::Integer(lineNo),
                          SqlValue::Text(advTrNo), SqlValue::Integer(advLineNo)});
  if (!rows) return R::Failure(rows.Error());
  if (rows->empty()) return R(std::nullopt);
  return R(rows->front());
}

core::Result<AdvanceBooking> AdvanceAllocations::Book(const Decimal& amount,
                                                      const AllocationSide& advance,
                                                      const AllocationSide& settled,
                                                      long long effectivePeriod) {
  using R = core::Result<AdvanceBooking>;
  Money& money = books_.Conversions();
  auto advHome = ConvertToHome(money, amount, advance.currencyID, advance.xrPeriod);
  if (!advHome) return R::Failure(advHome.Error());
  auto invHome = ConvertToHome(money, amount, settled.currencyID, settled.xrPeriod);
  if (!invHome) return R::Failure(invHome.Error());
  return R(AdvanceBooking{effectivePeriod, advHome->first, invHome->first, advHome->second,
                          invHome->second});
}

core::Result<long long> AdvanceAllocations::AdvanceAccount(const StoredAdvanceAllocation& row,
                                                           const SupplierAccounts& group,
                                                           const std::string& entityID) {
  using R = core::Result<long long>;
  Connection& db = books_.Db();
  static const SqlText kItemGroup(
      "SELECT i.{GL_GroupID} FROM {RPTransDtl} d JOIN {INItem} i ON i.{ItemID} = d.{ItemID} "
      "WHERE d.{SiteID} = ? AND d.{Sys} = ? AND d.{LineNo} = ?");
  auto found = db.Query(kItemGroup.For(db), std::vector<SqlValue>{SqlValue::Text(row.siteID),
                                                                  SqlValue::Integer(row.sys),
                                                                  SqlValue::Integer(row.lineNo)});
  if (!found) return R::Failure(found.Error());
  if (!found->rows.empty()) {
    auto item = books_.ItemGroup(ClippedText(found->rows[0][0]), entityID);
    if (!item) return R::Failure(item.Error());
    if (item->purchaseAcc != 0) return R(item->purchaseAcc);
  }
  return R(group.apAdvance);
}

core::Result<std::vector<JournalLine>> AdvanceAllocations::Lines(
    const std::string& suppID, const std::string& entityID,
    const std::vector<std::pair<StoredAdvanceAllocation, AdvanceBooking>>& bookings) {
  using R = core::Result<std::vector<JournalLine>>;
  auto group = books_.Supplier(suppID, entityID);
  if (!group) return R::Failure(group.Error());
  std::vector<JournalLine> draft;
  for (const auto& [row, booking] : bookings) {
    Decimal residue1 = booking.advHome1 - booking.invHome1;
    Decimal residue2 = booking.advHome2 - booking.invHome2;
    if (residue1.IsZero() && residue2.IsZero()) continue;
    auto advance = AdvanceAccount(row, *group, entityID);
    if (!advance) return R::Failure(advance.Error());
    AddAllocationLine(draft, role::kAdvance, *advance, suppID, -residue1, -residue2);
    AddAllocationLine(draft, role::kAdvanceRealised, group->apRealized, suppID, residue1, residue2);
  }
  return CheckedAllocationLines(books_, *group, entityID, std::move(draft));
}

Status AdvanceAllocations::MarkBooked(const StoredAdvanceAllocation& row,
                                      const AdvanceBooking& booking, const std::string& journalNo) {
  static const SqlText kMark(
      std::string(
          "UPDATE {RPAdvAllocation} SET {Booked} = 1, {BookedPeriodID} = ?, {JournalNo} = ?, "
          "{AdvHome1} = ?, {InvHome1} = ?, {AdvHome2} = ?, {InvHome2} = ? WHERE ") +
      kKey);
  Connection& db = books_.Db();
  std::vector<SqlValue> values{
      SqlValue::Integer(booking.periodID), SqlValue::Text(journalNo),
      SqlValue::Number(booking.advHome1),  SqlValue::Number(booking.invHome1),
      SqlValue::Number(booking.advHome2),  SqlValue::Number(booking.invHome2)};
  for (SqlValue& v : KeyOf(row)) values.push_back(std::move(v));
  return db.Execute(kMark.For(db), values);
}

Status AdvanceAllocations::MarkUnbooked(const StoredAdvanceAllocation& row) {
  static const SqlText kClear(
      std::string(
          "UPDATE {RPAdvAllocation} SET {Booked} = 0, {BookedPeriodID} = 0, {JournalNo} = '', "
          "{AdvHome1} = 0, {InvHome1} = 0, {AdvHome2} = 0, {InvHome2} = 0 WHERE ") +
      kKey);
  Connection& db = books_.Db();
  return db.Execute(kClear.For(db), KeyOf(row));
}

}  // namespace server
