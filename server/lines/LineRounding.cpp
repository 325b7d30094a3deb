#include "server/lines/LineRounding.h"

namespace server::lines {

core::Decimal Stored(const core::Decimal& value) { return value.Round(4); }

core::Decimal RoundToUnit(const core::Decimal& value, const core::Decimal& unit) {
  if (unit.IsZero()) return value;
  core::Decimal step = unit.Abs();
  return (value / step).Round(0) * step;
}

}  // namespace server::lines
