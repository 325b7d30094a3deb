#pragma once
// Conversions of a line's quantities between the units of an item's unit set, and of
// amounts between currencies through the home currency. A unit's factor says how many
// of it make one base unit of the set; a rate is the home currency's units for one unit
// of the currency. Each step is stored with four decimals; a missing factor or rate, or
// one of 0, converts to 0. Stateless; thread-safe.

#include <optional>

#include "platform/core/Decimal.h"

namespace server::lines {

// The quantity of the from-unit in the to-unit: quantity / from, then times to. The
// caller gives the quantity itself, stored, when both units are the same.
core::Decimal ConvertUnits(const core::Decimal& quantity, std::optional<core::Decimal> fromFactor,
                           std::optional<core::Decimal> toFactor);

// The amount of the from-currency in the to-currency: into the home currency at the
// from-rate, then out of it at the to-rate (the home currency's own rate being 1). The
// caller gives the amount itself, stored, when both currencies are the same.
core::Decimal ConvertCurrency(const core::Decimal& amount, std::optional<core::Decimal> fromRate,
                              std::optional<core::Decimal> toRate);

}  // namespace server::lines
