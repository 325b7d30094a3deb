/*
 * Decides whether a write-off may run and which open rests it may take. A routine reads its
 * arguments into a request, has its document types checked, and opens a run, which needs an open
 * period with a closing rate and the home currencies. The run then judges each rest by converting
 * it at that rate and testing it against the ticked limits. Nothing here writes to the database.
 */
#include "server/routines/tax/WriteOffRules.h"

#include <vector>

#include "server/routines/ClippedText.h"
#include "server/routines/SqlText.h"
#include "server/routines/tax/DocumentTypes.h"

namespace server::tax {

bool WriteOffLimits::Hold(const core::Decimal& home, const core::Decimal& rest,
                          const core::Decimal& net) const {
  // With neither limit ticked nothing is written off, rather than everything.
  if (!byAmount && !byPercent) return false;
  if (byAmount && home.Abs() > amount) return false;
  if (byPercent) {
    if (net.IsZero()) return false;
    // Multiplying out avoids a division and its rounding: at 1 percent of net 200, a rest of 2
    // gives 200 > 200 and passes, a rest of 3 gives 300 and is refused.
    if ((rest.Abs() * core::Decimal(100)) > percent * net.Abs()) return false;
  }
  return true;
}

WriteOffRequest WriteOffRequest::Of(const RoutineCall& call) {
  return {.period = call.Argument(1).AsInteger(),
          .entity = ClippedText(call.Argument(2)),
          .limits = {call.Argument(3).AsInteger() == 1, call.Argument(5).AsInteger() == 1,
                     call.Argument(4).AsDecimal(), call.Argument(6).AsDecimal()}};
}

std::vector<SqlValue> WriteOffRequest::Scope() const {
  return {SqlValue::Text(entity), SqlValue::Integer(period)};
}

Status CheckWriteOffType(Connection& db, const std::string& type, long long kind,
                         const std::string& entity) {
  static const SqlText kType(
      "SELECT {EntityID} FROM {RPTRType} WHERE {TrType} = ? AND {TransCode} = ? AND {RP_} = 0 AND "
      "{System_} = 0 AND {Numbering} IN ('2', '3', '4', '5')");
  std::vector<SqlValue> key{SqlValue::Text(type), SqlValue::Integer(kind)};
  auto rows = db.Query(kType.For(db), key);
  if (!rows) return Status::Failure(rows.Error());
  std::string owner = rows->rows.empty() ? "" : ClippedText(rows->rows[0][0]);
  // The owner is empty both for a type of every entity and when no row was found, so the missing
  // row needs its own test.
  if (rows->rows.empty() || (!owner.empty() && owner != entity)) {
    std::string what = kind == 1    ? "purchase invoice"
                       : kind == 32 ? "debit adjustment"
                                    : "credit adjustment";
    return Status::Failure("The write-off's " + what + " type '" + type +
                           "' is not valid for entity " + entity);
  }
  return Status::Ok();
}

core::Result<WriteOffPeriod> ReadWriteOffPeriod(Connection& db, long long period) {
  using P = core::Result<WriteOffPeriod>;
  if (Status open = RefuseClosedPeriod(db, period); !open) return P::Failure(open.Message());
  static const SqlText kPeriod(
      "SELECT {ClosingRateID}, {EndDate} FROM {PXPeriod} WHERE {PeriodID} = ?");
  std::vector<SqlValue> key{SqlValue::Integer(period)};
  auto rows = db.Query(kPeriod.For(db), key);
  if (!rows) return P::Failure(rows.Error());
  if (rows->rows.empty() || rows->rows[0][0].AsInteger() == 0)
    return P::Failure("Closing rate for period " + std::to_string(period) + " is not available.");
  // Keeps only the date of a longer timestamp: '2024-03-31 00:00:00' becomes '2024-03-31'.
  return P(WriteOffPeriod{rows->rows[0][0].AsInteger(), rows->rows[0][1].AsText().substr(0, 10)});
}

core::Result<WriteOffRun> WriteOffRun::Open(Connection& db, const WriteOffRequest& request) {
  using W = core::Result<WriteOffRun>;
  auto period = ReadWriteOffPeriod(db, request.period);
  if (!period) return W::Failure(period.Error());
  auto currencies = Money::ReadHomeCurrencies(db);
  if (!currencies) return W::Failure(currencies.Error());
  return W(WriteOffRun(*period, request.limits, Money(db, *currencies)));
}

bool WriteOffRun::Takes(const core::Decimal& rest, const std::string& currency,
                        const core::Decimal& net) {
  auto home = money_.ToFirst(rest, currency, static_cast<long>(period_.closingRate));
  // A rest that cannot be converted is not taken, and the run goes on. The percentage compares
  // rest and net unconverted, as both are in the document's currency.
  return home && limits_.Hold(*home, rest, net);
}

}  // namespace server::tax
