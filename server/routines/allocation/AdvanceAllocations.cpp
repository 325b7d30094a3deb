/*
 * Reads stored advance allocations, converts their amounts to the home currencies, turns the
 * differences into journal lines and records the outcome on the rows. A booking runs from Find or
 * OfDocument through Book and Lines to a journal the caller writes, whose number MarkBooked or
 * MarkAllBooked then stores. Book and Lines leave the table unchanged, so a refusal there leaves
 * the rows as they were. Reads and updates share the connection of books_, which keeps a row held
 * from its reading to its marking.
 */
#include "server/routines/allocation/AdvanceAllocations.h"

#include "platform/core/Text.h"
#include "server/routines/SqlText.h"
#include "server/routines/allocation/AllocationLines.h"
#include "server/routines/allocation/ListedRows.h"
#include "server/routines/ClippedText.h"

namespace server {
namespace {

using core::Decimal;

// With the item group of the settled line's item (null without the line or its item),
// whose purchase account holds the advance.
constexpr const char* kColumns =
    "SELECT {SiteID}, {Sys}, {LineNo}, {AdvTrNo}, {AdvLineNo}, {Amount}, {FromMovt}, {Booked}, "
    "{JournalNo}, {BookedPeriodID}, {AdvHome1}, {InvHome1}, {AdvHome2}, {InvHome2}, "
    "(SELECT coalesce(i.{GL_GroupID}, '') FROM {RPTransDtl} d JOIN {INItem} i ON i.{ItemID} = "
    "d.{ItemID} WHERE d.{SiteID} = {RPAdvAllocation}.{SiteID} AND d.{Sys} = "
    "{RPAdvAllocation}.{Sys} AND d.{LineNo} = {RPAdvAllocation}.{LineNo}) "
    "FROM {RPAdvAllocation} WHERE ";

// Columns are taken by position, so a change to the order of kColumns has to be made here too.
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
  // The order is that of the fields of AdvanceBooking: the period, then advance and settled amount
  // for the first currency, then the same pair for the second.
  a.booking = {r[9].AsInteger(), r[10].AsDecimal(), r[11].AsDecimal(), r[12].AsDecimal(),
               r[13].AsDecimal()};
  // The subquery gives null only without the line or its item; an item with no group gives a blank
  // text, so the optional is then set but empty.
  if (!r[14].IsNull()) a.lineItemGroup = ClippedText(r[14]);
  return a;
}

// The order is that of the placeholders in kKey and of the first five columns of kListed in
// MarkAllBooked.
std::vector<SqlValue> KeyOf(const StoredAdvanceAllocation& row) {
  return {SqlValue::Text(row.siteID), SqlValue::Integer(row.sys), SqlValue::Integer(row.lineNo),
          SqlValue::Text(row.advTrNo), SqlValue::Integer(row.advLineNo)};
}

constexpr const char* kKey =
    "{SiteID} = ? AND {Sys} = ? AND {LineNo} = ? AND {AdvTrNo} = ? AND {AdvLineNo} = ?";

}  // namespace

// The condition is joined into the statement as text, so it may hold column names in braces and
// placeholders, while the data itself goes in values.
core::Result<std::vector<StoredAdvanceAllocation>> AdvanceAllocations::Read(
    const std::string& where, const std::vector<SqlValue>& values) {
  using R = core::Result<std::vector<StoredAdvanceAllocation>>;
  Connection& db = books_.Db();
  // The lock clause comes last because the condition may end in an ORDER BY.
  std::string sql = SqlText::Spell(db, std::string(kColumns) + where) + db.RowLockClause(false);
  // The few texts of these reads come back for every document a batch posts; each is
  // prepared once.
  auto found = db.Query(sql, values);
  if (!found) return R::Failure(found.Error());
  std::vector<StoredAdvanceAllocation> rows;
  for (const SqlRow& r : found->rows) rows.push_back(FromRow(r));
  return R(std::move(rows));
}

// The flag picks either the booked or the unbooked rows, so a caller that wants both has to ask
// twice. The fixed order hands the rows over in the same sequence each time.
core::Result<std::vector<StoredAdvanceAllocation>> AdvanceAllocations::OfDocument(
    const std::string& siteID, long long sys, int fromMovt, bool booked) {
  return Read(
      "{SiteID} = ? AND {Sys} = ? AND {FromMovt} = ? AND {Booked} = ? ORDER BY {LineNo}, "
      "{AdvTrNo}, {AdvLineNo}",
      {SqlValue::Text(siteID), SqlValue::Integer(sys), SqlValue::Integer(fromMovt),
       SqlValue::Integer(booked ? 1 : 0)});
}

// A row that does not exist is a success holding nullopt; a failure means the query itself failed.
// Callers have to test both.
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

// Both conversions use the rate period of the side itself; the effective period is only recorded.
// With an amount of 100, an advance rate of 15 and a settled rate of 16, advHome1 is 1500 and
// invHome1 is 1600, a residue of -100.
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

// A purchase account of 0 counts as not set and falls back to the supplier group's advance
// account. That one may be 0 as well; it is returned as it is, and CheckedAllocationLines decides
// whether the line can stand.
core::Result<long long> AdvanceAllocations::AdvanceAccount(const StoredAdvanceAllocation& row,
                                                           const SupplierAccounts& group,
                                                           const std::string& entityID) {
  using R = core::Result<long long>;
  if (row.lineItemGroup) {
    auto item = books_.ItemGroup(*row.lineItemGroup, entityID);
    if (!item) return R::Failure(item.Error());
    if (item->purchaseAcc != 0) return R(item->purchaseAcc);
  }
  return R(group.apAdvance);
}

// Rows may lead to different advance accounts, and each account gets its own ADV line, while the
// realised side gathers in one ADVFX line. A residue of -100 gives ADV +100 and ADVFX -100, so the
// lines add up to zero in each currency.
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
    // Skipped before the account is looked up, so a row without a residue cannot fail on its item
    // group. A residue in just one of the currencies is still booked.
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
  return MarkAllBooked({{row, booking}}, journalNo);
}

// Rows are matched by key alone, whatever their Booked flag, so the caller has to rule out rows
// already booked, as APFXGLAdvAllocation does after Find.
Status AdvanceAllocations::MarkAllBooked(
    const std::vector<std::pair<StoredAdvanceAllocation, AdvanceBooking>>& bookings,
    const std::string& journalNo) {
  // Each row's key, period and amounts in a list the update joins by key.
  static const std::vector<ListedColumn> kListed{
      {"s", "bpchar"},   {"y", "integer"},  {"l", "integer"},  {"t", "bpchar"},
      {"al", "integer"}, {"p", "integer"},  {"ah1", "numeric"}, {"ih1", "numeric"},
      {"ah2", "numeric"}, {"ih2", "numeric"}};
  // Appends ten values per row in the order of kListed: the five key parts, the period and the
  // four amounts. A value out of place would be stored in the wrong column or match the wrong row.
  auto rowValues = [&bookings](size_t i, std::vector<SqlValue>& values) {
    const auto& [row, booking] = bookings[i];
    std::vector<SqlValue> key = KeyOf(row);
    values.insert(values.end(), key.begin(), key.end());
    values.insert(values.end(),
                  {SqlValue::Integer(booking.periodID), SqlValue::Number(booking.advHome1),
                   SqlValue::Number(booking.invHome1), SqlValue::Number(booking.advHome2),
                   SqlValue::Number(booking.invHome2)});
  };
  // The journal number is the one placeholder here, since it is the same for all the rows; what
  // differs by row comes from the list v.
  static const char* const kBook =
      "UPDATE {RPAdvAllocation} SET {Booked} = 1, {BookedPeriodID} = v.p, {JournalNo} = ?, "
      "{AdvHome1} = v.ah1, {InvHome1} = v.ih1, {AdvHome2} = v.ah2, {InvHome2} = v.ih2 FROM v "
      "WHERE {RPAdvAllocation}.{SiteID} = v.s AND {RPAdvAllocation}.{Sys} = v.y AND "
      "{RPAdvAllocation}.{LineNo} = v.l AND {RPAdvAllocation}.{AdvTrNo} = v.t AND "
      "{RPAdvAllocation}.{AdvLineNo} = v.al";
  Connection& db = books_.Db();
  return ListedRows(db, kListed).Update(db, bookings.size(), rowValues, kBook,
                                        {SqlValue::Text(journalNo)});
}

// Blanks JournalNo along with the amounts, so a caller that still needs the journal's number has
// to read the rows first. Rows of FromMovt 1 keep their booking, as they have a journal of their
// own. A second call finds no booked row and changes nothing.
Status AdvanceAllocations::MarkUnbookedWith(const std::string& siteID, long long sys) {
  // The rows OfDocument(siteID, sys, 0, true) reads (and holds).
  static const SqlText kClear(
      "UPDATE {RPAdvAllocation} SET {Booked} = 0, {BookedPeriodID} = 0, {JournalNo} = '', "
      "{AdvHome1} = 0, {InvHome1} = 0, {AdvHome2} = 0, {InvHome2} = 0 WHERE {SiteID} = ? AND "
      "{Sys} = ? AND {FromMovt} = 0 AND {Booked} = 1");
  Connection& db = books_.Db();
  std::vector<SqlValue> values{SqlValue::Text(siteID), SqlValue::Integer(sys)};
  return db.Execute(kClear.For(db), values);
}

}  // namespace server
