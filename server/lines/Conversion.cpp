#include "server/lines/Conversion.h"

#include "server/lines/LineRounding.h"

namespace server::lines {
namespace {

bool Usable(const std::optional<core::Decimal>& value) { return value && !value->IsZero(); }

}  // namespace

core::Decimal ConvertUnits(const core::Decimal& quantity, std::optional<core::Decimal> fromFactor,
                           std::optional<core::Decimal> toFactor) {
  if (!Usable(fromFactor) || !Usable(toFactor)) return core::Decimal();
  core::Decimal base = Stored(quantity / *fromFactor);
  return Stored(base * *toFactor);
}

core::Decimal ConvertCurrency(const core::Decimal& amount, std::optional<core::Decimal> fromRate,
                              std::optional<core::Decimal> toRate) {
  if (!Usable(fromRate) || !Usable(toRate)) return core::Decimal();
  core::Decimal home = Stored(amount * *fromRate);
  return Stored(home / *toRate);
}

}  // namespace server::lines
