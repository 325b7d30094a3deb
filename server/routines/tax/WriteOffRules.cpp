#include "server/routines/tax/WriteOffRules.h"

#include <vector>

#include "server/routines/ClippedText.h"
#include "server/routines/SqlText.h"

namespace server::tax {

bool WriteOffLimits::Hold(const core::Decimal& home, const core::Decimal& rest,
                          const core::Decimal& net) const {
  if (!byAmount && !byPercent) return false;
  if (byAmount && home.Abs() > amount) return false;
  if (byPercent) {
    if (net.IsZero()) return false;
    if ((rest.Abs() * core::Decimal(100)) > percent * net.Abs()) return false;
  }
  return true;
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
  static const SqlText kPeriod(
      "SELECT {ClosingRateID}, {EndDate} FROM {PXPeriod} WHERE {PeriodID} = ?");
  std::vector<SqlValue> key{SqlValue::Integer(period)};
  auto rows = db.Query(kPeriod.For(db), key);
  if (!rows) return P::Failure(rows.Error());
  if (rows->rows.empty() || rows->rows[0][0].AsInteger() == 0)
    return P::Failure("Closing rate for period " + std::to_string(period) + " is not available.");
  return P(WriteOffPeriod{rows->rows[0][0].AsInteger(), rows->rows[0][1].AsText().substr(0, 10)});
}

}  // namespace server::tax
