// The AP period end on the database:
//   APCreate_ClosePeriod('p', mode, login): closes period p for AP (mode 1) or closes it
//     permanently (mode 2) after the close window's own checks (no unposted document, a
//     next period, the previous period closed or closed permanently, inventory likewise,
//     no unposted AP or cash-and-bank system journal), and only while the period's
//     unrealised exchange calculation is current for every entity with foreign documents
//     in the ledger; a status is never lowered;
//   APCreate_ReopenPeriod('p'[, login]): a closed period (1) becomes open and its
//     calculations are marked for reprocessing; permanently closed stays so. With the
//     login the ledger must have reopened the period and the next period must be open;
//   APCreate_TransferBalance('p'): when p allows it and p+1 exists, every supplier balance
//     of p is carried into p+1 (Beginning = the ending of p, the cheque, advance and VAT
//     sides likewise); running it again changes nothing.
// Each refusal is the routine's failure (error 90 with its text); nothing is written then.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlText.h"
#include "server/routines/ledger/Money.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;

// The three statuses count upwards: 0 is open, 1 closed and 2 closed permanently, which is why
// they can be compared by size. A transfer value of 1 allows the balances to be carried forward.
struct PeriodRow {
  long long apStatus = 0, glStatus = 0, inStatus = 0, transfer = 0;
};

// A missing period is a success without a value, since callers treat it differently: it stops a
// close when it is the next period but not when it is the previous one. With lock set, the row is
// held until the transaction ends.
core::Result<std::optional<PeriodRow>> ReadPeriod(Connection& db, long long period, bool lock) {
  using P = core::Result<std::optional<PeriodRow>>;
  static const SqlText kPeriod(
      "SELECT {AP_Status}, {GL_Status}, {IN_Status}, {AP_Transfer} FROM {PXPeriod} WHERE "
      "{PeriodID} = ?");
  std::vector<SqlValue> key{SqlValue::Integer(period)};
  auto rows = db.Query(kPeriod.For(db) + (lock ? db.RowLockClause(true) : std::string()), key);
  if (!rows) return P::Failure(rows.Error());
  if (rows->rows.empty()) return P(std::nullopt);
  const SqlRow& r = rows->rows[0];
  return P(PeriodRow{r[0].AsInteger(), r[1].AsInteger(), r[2].AsInteger(), r[3].AsInteger()});
}

// The query must have exactly one mark, for the period; only whether a row came back counts, not
// what is in it.
core::Result<bool> Any(Connection& db, const SqlText& query, long long period) {
  std::vector<SqlValue> key{SqlValue::Integer(period)};
  auto rows = db.Query(query.For(db), key);
  if (!rows) return core::Result<bool>::Failure(rows.Error());
  return core::Result<bool>(!rows->rows.empty());
}

// The period may arrive as a number or as text: ' 12 ' gives 12. Text that does not start with a
// number gives 0, which is then looked up like any other period.
long long PeriodArgument(const SqlValue& value) {
  if (value.IsNumber()) return value.AsInteger();
  return std::atoll(std::string(core::Trim(value.AsText())).c_str());
}

// Why period p may not take the status `mode` now, or nothing.
core::Result<std::string> CloseRefusal(Connection& db, long long p, long long mode,
                                       const PeriodRow& period) {
  using S = core::Result<std::string>;
  // Three outcomes must be told apart: a failure means a check could not be read, a text means the
  // close is refused, and an empty text means it may go ahead. The first check that objects gives
  // the text, so their order decides which message the user sees.
  if (mode != 1 && mode != 2) return S("the close mode " + std::to_string(mode) + " is unknown");
  // A status only rises. A period at 1 refuses mode 1 but can go on to mode 2, and an open period
  // can go straight to 2 if the other checks allow it.
  if (period.apStatus >= mode) return S("Period " + std::to_string(p) + " is already closed.");
  // Void documents do not hold up the close, even when they were never posted.
  static const SqlText kUnposted(
      "SELECT 1 FROM {RPTransHdr} WHERE {PeriodID} = ? AND {Posted} = 0 AND {Void_} = 0 AND "
      "{TransCode} IN (12, 2, 32, 1, 11) LIMIT 1");
  auto unposted = Any(db, kUnposted, p);
  if (!unposted) return S::Failure(unposted.Error());
  if (*unposted)
    return S(
        "There are some transactions that have not been posted.|They should be posted "
        "before closing period");
  // Neighbouring periods are found by adding or subtracting 1, so closing period 12 needs a row
  // for period 13. Only its existence matters here, not its status.
  auto next = ReadPeriod(db, p + 1, false);
  if (!next) return S::Failure(next.Error());
  if (!*next) return S("Next Accounting Period has not been set.");
  auto previous = ReadPeriod(db, p - 1, false);
  if (!previous) return S::Failure(previous.Error());
  // Without a previous period, as for the first one on record, there is nothing to wait for.
  // Otherwise a previous status of 1 is enough for mode 1, while mode 2 needs exactly 2.
  if (*previous && mode == 1 && (*previous)->apStatus == 0)
    return S("Previous period has not been closed.");
  if (*previous && mode == 2 && (*previous)->apStatus != 2)
    return S("Previous period has not been closed permanently.");
  // Inventory follows the same scale: a status of 1 or 2 lets mode 1 through, but only 2 lets mode
  // 2 through.
  if (mode == 1 && period.inStatus == 0) return S("Inventory application has not been closed.");
  if (mode == 2 && period.inStatus != 2)
    return S("Inventory application has not been permanently closed.");
  // A journal type with no UFX_ value counts as 0 and is checked; types where it is set to another
  // value are left out.
  static const SqlText kSystemJournals(
      "SELECT 1 FROM {GLTRHdr} a JOIN {GLJournalType} b ON b.{JournalType} = a.{JournalType} "
      "WHERE a.{PeriodID} = ? AND b.{SystemType} IN ('AP', 'CA') AND coalesce(b.{UFX_}, 0) = 0 "
      "AND a.{Posted} = 0 LIMIT 1");
  auto journals = Any(db, kSystemJournals, p);
  if (!journals) return S::Failure(journals.Error());
  if (*journals)
    return S(
        "There are some transactions in system generated journal that have not been "
        "posted.|They should be posted before closing period");
  // Every entity with foreign documents in the ledger up to p has its calculation current.
  static const SqlText kStale(
      "SELECT h.{EntityID} FROM {RPTransHdr} h WHERE h.{PeriodID} <= ? AND h.{Posted} = 1 AND "
      "h.{Void_} = 0 AND h.{TransCode} IN (1, 2, 11, 12, 32) AND h.{CurrencyID} <> ? AND NOT "
      "EXISTS (SELECT 1 FROM "
      "{PXCalculateUFXLog} l WHERE l.{AppID} = 'AP' AND l.{PeriodID} = ? AND l.{EntityID} = "
      "h.{EntityID} AND l.{Reprocess_} = 0) LIMIT 1");
  auto currencies = Money::ReadHomeCurrencies(db);
  if (!currencies) return S::Failure(currencies.Error());
  // The period is bound twice with different meanings: first as the upper bound of the documents,
  // then as the exact period of the calculation. When closing period 12, a posted foreign document
  // of period 9 therefore still requires a calculation for period 12.
  std::vector<SqlValue> twice{SqlValue::Integer(p), SqlValue::Text(currencies->first),
                              SqlValue::Integer(p)};
  auto stale = db.Query(kStale.For(db), twice);
  if (!stale) return S::Failure(stale.Error());
  // The query stops at one row, so the message names one entity even when several are waiting;
  // another may be named at the next attempt.
  if (!stale->rows.empty())
    return S("The unrealized forex gain/loss of entity " +
             std::string(core::Clip(stale->rows[0][0].AsText())) +
             " has not been calculated for period " + std::to_string(p) + ".");
  return S(std::string());
}

// Writes the status without looking at the old one. Both callers first read the period with a lock
// and make their checks, and a new caller must do the same or a status could be lowered.
Status SetStatus(Connection& db, long long p, long long status) {
  static const SqlText kSet("UPDATE {PXPeriod} SET {AP_Status} = ? WHERE {PeriodID} = ?");
  std::vector<SqlValue> values{SqlValue::Integer(status), SqlValue::Integer(p)};
  return db.Execute(kSet.For(db), values);
}

R ClosePeriod(RoutineCall& call) {
  Connection& db = call.connection;
  long long p = PeriodArgument(call.Argument(0));
  long long mode = call.Argument(1).AsInteger();
  // The row is locked before the checks, so a second close or reopen of the same period waits and
  // then sees the status this one left.
  auto period = ReadPeriod(db, p, true);
  if (!period) return R::Failure(period.Error());
  if (!*period) return R::Failure("Period " + std::to_string(p) + " does not exist.");
  auto refusal = CloseRefusal(db, p, mode, **period);
  if (!refusal) return R::Failure(refusal.Error());
  // A refusal becomes the routine's failure before anything has been written.
  if (!refusal->empty()) return R::Failure(*refusal);
  if (Status s = SetStatus(db, p, mode); !s) return R::Failure(s.Message());
  return SqlValue::Null();
}

R ReopenPeriod(RoutineCall& call) {
  Connection& db = call.connection;
  long long p = PeriodArgument(call.Argument(0));
  // Locked for the same reason as in the close: the status tested below must still hold when it is
  // overwritten.
  auto period = ReadPeriod(db, p, true);
  if (!period) return R::Failure(period.Error());
  if (!*period) return R::Failure("Period " + std::to_string(p) + " does not exist.");
  if ((*period)->apStatus == 2)
    return R::Failure("Period " + std::to_string(p) + " has been closed permanently.");
  // Reopening an open period succeeds and does nothing; its calculations are not marked either.
  if ((*period)->apStatus == 0) return SqlValue::Null();
  // Only the presence of the login matters here; its value is not read. Without it the ledger and
  // the next period are not checked.
  if (call.Given(1)) {
    if ((*period)->glStatus != 0)
      return R::Failure("General Ledger application has to be reopened first.");
    auto next = ReadPeriod(db, p + 1, false);
    if (!next) return R::Failure(next.Error());
    // A missing next period does not prevent reopening, although it does prevent closing. An
    // existing one must be at 0, so periods are reopened from the latest backwards.
    if (*next && (*next)->apStatus != 0) return R::Failure("Next period has to be reopened first.");
  }
  if (Status s = SetStatus(db, p, 0); !s) return R::Failure(s.Message());
  // The mark ties reopening to the next close: CloseRefusal accepts only calculations with
  // Reprocess_ 0, so an entity with foreign documents has to be calculated again before the period
  // can close.
  static const SqlText kMark(
      "UPDATE {PXCalculateUFXLog} SET {Reprocess_} = 1 WHERE {AppID} = 'AP' AND {PeriodID} = ?");
  std::vector<SqlValue> key{SqlValue::Integer(p)};
  if (Status s = db.Execute(kMark.For(db), key); !s) return R::Failure(s.Message());
  return SqlValue::Null();
}

R TransferBalance(RoutineCall& call) {
  Connection& db = call.connection;
  long long p = PeriodArgument(call.Argument(0));
  auto period = ReadPeriod(db, p, false);
  if (!period) return R::Failure(period.Error());
  // A period that does not exist and one that does not allow the transfer get the same message;
  // only the value 1 allows it.
  if (!*period || (*period)->transfer != 1)
    return R::Failure("Balance Transfer for Account Payable isn't allowed for this period.");
  auto next = ReadPeriod(db, p + 1, false);
  if (!next) return R::Failure(next.Error());
  if (!*next) return R::Failure("Next Accounting Period has not been set.");
  // The main ending comes ready from the view, while the other three are worked out below from
  // their opening amounts and movements. The join drops a balance that has no row in the view, so
  // such a balance is not carried over.
  static const SqlText kEndings(
      "SELECT b.{SuppID}, b.{EntityID}, v.{Ending}, b.{Checks_Begin}, b.{Checks_Rcv}, "
      "b.{Checks_Clear}, b.{Adv_Begin}, b.{Adv_DB}, b.{Adv_CR}, b.{VAT_Begin}, b.{VAT_DB}, "
      "b.{VAT_CR} FROM {APBalance} b JOIN {VAPBALANCE} v ON v.{SuppID} = b.{SuppID} AND "
      "v.{PeriodID} = b.{PeriodID} AND v.{EntityID} = b.{EntityID} WHERE b.{PeriodID} = ? "
      "ORDER BY b.{SuppID}, b.{EntityID}");
  // The update and the insert take their seven values in the same order, which lets one list serve
  // both; a change to one statement must be made in the other.
  static const SqlText kUpdate(
      "UPDATE {APBalance} SET {Beginning} = ?, {Checks_Begin} = ?, {Adv_Begin} = ?, "
      "{VAT_Begin} = ? WHERE {SuppID} = ? AND {PeriodID} = ? AND {EntityID} = ?");
  // A new row starts with all its movements at 0. The update leaves the movements alone, because
  // the next period may already have its own.
  static const SqlText kInsert(
      "INSERT INTO {APBalance} ({Beginning}, {Checks_Begin}, {Adv_Begin}, {VAT_Begin}, {SuppID}, "
      "{PeriodID}, {EntityID}, {Purchase}, {Purch_Return}, {Payment}, {DB_Adjust}, {CR_Adjust}, "
      "{Checks_Rcv}, {Checks_Clear}, {Adv_DB}, {Adv_CR}, {VAT_DB}, {VAT_CR}) VALUES (?, ?, ?, ?, "
      "?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
  std::vector<SqlValue> key{SqlValue::Integer(p)};
  auto rows = db.QueryOnce(kEndings.For(db), key);
  if (!rows) return R::Failure(rows.Error());
  // An empty amount counts as 0, so one missing movement does not spoil the sum.
  auto amount = [](const SqlValue& v) { return v.IsNull() ? core::Decimal() : v.AsDecimal(); };
  for (const SqlRow& r : rows->rows) {
    // Checks and advances add the second amount and subtract the third: 100 + 40 - 30 opens the
    // next period at 110. VAT has the signs the other way round, debit subtracted and credit
    // added: 10 - 4 + 6 gives 12.
    std::vector<SqlValue> values{SqlValue::Number(amount(r[2])),
                                 SqlValue::Number(amount(r[3]) + amount(r[4]) - amount(r[5])),
                                 SqlValue::Number(amount(r[6]) + amount(r[7]) - amount(r[8])),
                                 SqlValue::Number(amount(r[9]) - amount(r[10]) + amount(r[11])),
                                 r[0],
                                 SqlValue::Integer(p + 1),
                                 r[1]};
    // The row of the next period is updated first and inserted only if the update changed none.
    // The opening amounts are set and not added to, so a second run, or one after late postings in
    // period p, ends with the right figures and no duplicate row.
    StatementLease update = db.Prepare(kUpdate.For(db));
    if (!update.Ok()) return R::Failure(update.Error().Message());
    update->BindAll(values);
    if (update->Next() == Statement::Step::Error) return R::Failure(update->Error().Message());
    if (update->Changes() > 0) continue;
    if (Status s = db.Execute(kInsert.For(db), values); !s) return R::Failure(s.Message());
  }
  return SqlValue::Null();
}

const RoutineRegistration kClose({
    .name = "APCreate_ClosePeriod",
    .parameters = {"PeriodID", "Mode", "LoginID"},
    .body = &ClosePeriod,
});

// The login is registered as optional so that the routine can tell a call with it from a call
// without it, which decides whether the extra checks run.
const RoutineRegistration kReopen({
    .name = "APCreate_ReopenPeriod",
    .parameters = {"PeriodID"},
    .optionalParameters = {"LoginID"},
    .body = &ReopenPeriod,
});

const RoutineRegistration kTransfer({
    .name = "APCreate_TransferBalance",
    .parameters = {"PeriodID"},
    .body = &TransferBalance,
});

}  // namespace
}  // namespace server
