#include "platform/quarn/GETCONVCURR.h"

#include <optional>

#include "platform/core/Decimal.h"
#include "platform/core/Text.h"
#include "platform/quarn/Globals.h"
#include "server/Database.h"

namespace quarn {
namespace {

// The rate of the currency in the period, in units of GLO:CCY1; nothing when none.
std::optional<core::Decimal> Rate(server::Connection& db, core::LONG period,
                                  std::string_view currency) {
  std::string sql = "SELECT " + db.QuoteIdentifier("Rate") + " FROM " +
                    db.QuoteIdentifier("PXXRate") + " WHERE " + db.QuoteIdentifier("XRPeriod") +
                    " = ? AND " + db.QuoteIdentifier("Ccy1") + " = ? AND " +
                    db.QuoteIdentifier("Ccy2") + " = ?";
  std::vector<server::SqlValue> key{server::SqlValue::Integer(period),
                                    server::SqlValue::Text(GLO_CCY1().Clipped()),
                                    server::SqlValue::Text(std::string(core::Clip(currency)))};
  auto found = db.Query(sql, key);
  if (!found || found->rows.empty()) return std::nullopt;
  return core::Decimal::FromDouble(found->rows[0][0].AsReal());
}

}  // namespace

core::REAL GETCONVCURR(core::LONG period, std::string_view from, std::string_view to,
                       core::REAL amount) {
  core::Decimal value = core::Decimal::FromDouble(amount);
  if (core::TextEqual(from, to)) return value.Round(4).ToDouble();
  auto connection = server::Database::Open();
  if (!connection) return 0;
  std::optional<core::Decimal> fromRate = Rate(**connection, period, from);
  if (!fromRate) return 0;
  core::Decimal home = (value * *fromRate).Round(4);
  std::optional<core::Decimal> toRate = Rate(**connection, period, to);
  if (!toRate || toRate->IsZero()) return 0;
  return (home / *toRate).Round(4).ToDouble();
}

}  // namespace quarn
