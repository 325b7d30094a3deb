// RP_QuickAllocation(no, mode, trNo, schSiteID, schSys, schNo, trDate, dateAllocated,
// amount): the allocation window's entry strip. Mode 0 adds an allocation of the document
// numbered trNo (its own, FromMovt 0) to the instalment, numbered from the allocations'
// sequence (the first argument is not used); mode 1 changes the amount and instalment
// of its allocation `no`. Refused, with nothing changed: no document that is not void
// carries the number; the document is approved or partly approved; the amount is not
// above 0; the invoice's supplier or currency is not the document's; the amount is more
// than the instalment's outstanding (plus the allocation's old amount in mode 1).

#include <string>
#include <vector>

#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/allocation/AllocationNumber.h"
#include "server/routines/allocation/AllocationStore.h"
#include "server/routines/ClippedText.h"

namespace server {
namespace {

using core::Decimal;
using R = core::Result<SqlValue>;

// For requests the rules turn down; failures of the database are passed on as they come, without
// this prefix.
R Refused(const std::string& why) {
  return R::Failure("RP_QuickAllocation: " + why);
}

// A single ticked line is enough, even while the header's own Approved is still 0. That is why the
// caller tests both.
core::Result<bool> PartlyApproved(Connection& db, const AllocationDocument& payer) {
  static const SqlText kTicked(
      "SELECT count(*) FROM {RPTrHdrApproval} WHERE {SiteID} = ? AND {Sys} = ? AND "
      "{Approved} = 1");
  auto ticked = db.Query(kTicked.For(db), std::vector<SqlValue>{SqlValue::Text(payer.siteID),
                                                                SqlValue::Integer(payer.sys)});
  if (!ticked) return core::Result<bool>::Failure(ticked.Error());
  return core::Result<bool>(!ticked->rows.empty() && ticked->rows[0][0].AsInteger() > 0);
}

// The instalment's amount less what payers that are not void have allocated to it; none
// when there is no such instalment.
core::Result<std::optional<Decimal>> Outstanding(Connection& db, const std::string& siteID,
                                                 long long sys, long long no) {
  using O = core::Result<std::optional<Decimal>>;
  static const SqlText kAmount(
      "SELECT {Amount} FROM {RPPmtSch} WHERE {SiteID} = ? AND {Sys} = ? AND {No_} = ?");
  // A payer's number that has no header at all still counts as paid; only a number with a void
  // header is left out.
  static const SqlText kPaid(
      "SELECT coalesce(sum(a.{Amount}), 0) FROM {RPPmtAllocation} a WHERE a.{SchSiteID} = ? AND "
      "a.{SchSys} = ? AND a.{SchNo_} = ? AND NOT EXISTS (SELECT 1 FROM {RPTransHdr} v "
      "WHERE v.{TrNo} = a.{TrNo} AND v.{Void_} = 1)");
  std::vector<SqlValue> key{SqlValue::Text(siteID), SqlValue::Integer(sys), SqlValue::Integer(no)};
  // The instalment is read with the row lock before the sum is taken. Where the engine locks rows,
  // a second allocation to the same instalment waits here and then sees the first in its sum, so
  // the two together cannot exceed the amount.
  auto amount = db.Query(kAmount.For(db) + db.RowLockClause(false), key);
  if (!amount) return O::Failure(amount.Error());
  if (amount->rows.empty()) return O(std::nullopt);
  auto paid = db.Query(kPaid.For(db), key);
  if (!paid) return O::Failure(paid.Error());
  // Can be zero or negative when the instalment is fully or over-allocated; the caller's limit
  // check then refuses an addition.
  return O(amount->rows[0][0].AsDecimal() - paid->rows[0][0].AsDecimal());
}

// The checks run first and the single write comes last, so a refusal leaves the tables unchanged.
// Mode 1 changes a row, and any other value takes the path that adds one.
R QuickAllocation(RoutineCall& call) {
  Connection& db = call.connection;
  long long no = call.Argument(0).AsInteger();
  long long mode = call.Argument(1).AsInteger();
  std::string trNo = ClippedText(call.Argument(2));
  std::string schSiteID = ClippedText(call.Argument(3));
  long long schSys = call.Argument(4).AsInteger();
  long long schNo = call.Argument(5).AsInteger();
  // Rounded before the checks, so that the value tested is the value stored: 0.00004 becomes 0 and
  // is refused as not above 0.
  Decimal amount = call.Argument(8).AsDecimal().Round(4);

  AllocationStore store(db);
  // The payer is found by number only, and its site then serves as the site of the allocation's
  // own key.
  auto payer = store.DocumentNumbered(trNo);
  if (!payer) return R::Failure(payer.Error());
  if (!*payer) return Refused("there is no document " + trNo + " that is not void");
  auto partly = PartlyApproved(db, **payer);
  if (!partly) return R::Failure(partly.Error());
  if ((*payer)->approved != 0 || *partly)
    return Refused("document " + trNo + " is approved; its allocations cannot be changed");
  if (!(Decimal() < amount)) return Refused("the amount to allocate must be above 0");
  auto invoice = store.Document(schSiteID, schSys);
  if (!invoice) return R::Failure(invoice.Error());
  // Document also returns void headers, so that is tested here; to the user a void invoice and a
  // missing one are the same.
  if (!*invoice || (*invoice)->voided != 0)
    return Refused("there is no invoice " + schSiteID + "/" + std::to_string(schSys) + " to pay");
  if ((*invoice)->suppID != (*payer)->suppID)
    return Refused("invoice " + (*invoice)->side.trNo + " is of supplier " + (*invoice)->suppID +
                   ", not of " + (*payer)->suppID);
  // Amounts are compared and stored without conversion, which holds only while both documents are
  // in one currency.
  if ((*invoice)->side.currencyID != (*payer)->side.currencyID)
    return Refused("invoice " + (*invoice)->side.trNo + " is in " + (*invoice)->side.currencyID +
                   ", not in " + (*payer)->side.currencyID);
  auto outstanding = Outstanding(db, schSiteID, schSys, schNo);
  if (!outstanding) return R::Failure(outstanding.Error());
  if (!*outstanding)
    return Refused("invoice " + (*invoice)->side.trNo + " has no instalment " +
                   std::to_string(schNo));
  // What the instalment can still take, before allowing for the amount that the changed allocation
  // already holds on it.
  Decimal limit = **outstanding;

  // Key values in the order in which both the lookup and the end of the update use them: site,
  // number, payer. The adding path does not use them.
  std::vector<SqlValue> own{SqlValue::Text((*payer)->siteID), SqlValue::Integer(no),
                            SqlValue::Text(trNo)};
  if (mode == 1) {
    // Looks only for the document's own allocations (FromMovt 0), so the number of a statement or
    // adjustment row is refused as not found.
    static const SqlText kOld(
        "SELECT {Amount}, {SchSiteID}, {SchSys}, {SchNo_} FROM {RPPmtAllocation} WHERE "
        "{SiteID} = ? AND {CATRSys} = 0 AND {CA_DetSys} = 0 AND {No_} = ? AND {TrNo} = ? AND "
        "{FromMovt} = 0");
    auto old = db.Query(kOld.For(db), own);
    if (!old) return R::Failure(old.Error());
    if (old->rows.empty())
      return Refused("document " + trNo + " has no allocation " + std::to_string(no));
    const SqlRow& o = old->rows[0];
    // The old amount is part of the sum already taken off, so it is given back, but only on the
    // same instalment. With an instalment of 1000, of which 700 is allocated and 300 of that by
    // this row, 300 is outstanding and the row may rise to 600. Moved to another instalment, it
    // gets only what is outstanding there.
    if (ClippedText(o[1]) == schSiteID && o[2].AsInteger() == schSys && o[3].AsInteger() == schNo)
      limit += o[0].AsDecimal();
  }
  // An amount equal to the limit passes and settles the instalment in full.
  if (limit < amount)
    return Refused("the amount " + amount.ToString(4) + " is more than the " + limit.ToString(4) +
                   " the instalment has outstanding");

  if (mode == 1) {
    static const SqlText kChange(
        "UPDATE {RPPmtAllocation} SET {Amount} = ?, {SchSiteID} = ?, {SchSys} = ?, {SchNo_} = ?, "
        "{DateAllocated} = ? WHERE {SiteID} = ? AND {CATRSys} = 0 AND {CA_DetSys} = 0 AND "
        "{No_} = ? AND {TrNo} = ?");
    // Five new values for SET, then the three of `own` for WHERE. The payer's date, argument 6, is
    // not touched by a change.
    std::vector<SqlValue> values{SqlValue::Number(amount), SqlValue::Text(schSiteID),
                                 SqlValue::Integer(schSys), SqlValue::Integer(schNo),
                                 call.Argument(7)};
    values.insert(values.end(), own.begin(), own.end());
    if (Status s = db.Execute(kChange.For(db), values); !s) return R::Failure(s.Message());
    return SqlValue::Null();
  }
  // Drawn only after every check has passed, so refused requests use up no number.
  auto number = DrawAllocationNumber(db, (*payer)->siteID);
  if (!number) return R::Failure(number.Error());
  static const SqlText kAdd(
      "INSERT INTO {RPPmtAllocation} ({SiteID}, {CATRSys}, {CA_DetSys}, {No_}, {TrNo}, {TrDate}, "
      "{SchSiteID}, {SchSys}, {SchNo_}, {Amount}, {DateAllocated}, {FromMovt}) "
      "VALUES (?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, 0)");
  // The literals in the statement set both Sys parts of the key and FromMovt to 0, which is what
  // mode 1 later searches by, so only nine values are bound.
  std::vector<SqlValue> values{SqlValue::Text((*payer)->siteID), SqlValue::Integer(*number),
                               SqlValue::Text(trNo), call.Argument(6), SqlValue::Text(schSiteID),
                               SqlValue::Integer(schSys), SqlValue::Integer(schNo),
                               SqlValue::Number(amount), call.Argument(7)};
  if (Status s = db.Execute(kAdd.For(db), values); !s) return R::Failure(s.Message());
  return SqlValue::Null();
}

// The names stand in the order of the positions the body reads, Argument(0) for No_ up to
// Argument(8) for Amount. A parameter added or moved here changes those indexes.
const RoutineRegistration kQuickAllocation({
    .name = "RP_QuickAllocation",
    .parameters = {"No_", "Mode", "TrNo", "SchSiteID", "SchSys", "SchNo_", "TrDate",
                   "DateAllocated", "Amount"},
    .body = &QuickAllocation,
});

}  // namespace
}  // namespace server
