#pragma once
// How the line arithmetic rounds: every amount is stored with four decimals, half away
// from zero, before the next formula reads it; the tax of a tax type is rounded to the
// type's unit (the nearest multiple, half away from zero). Stateless; thread-safe.

#include "platform/core/Decimal.h"

namespace server::lines {

// The value as a four-decimal amount field keeps it.
core::Decimal Stored(const core::Decimal& value);

// The multiple of the unit nearest to the value, an exact half away from zero; a unit
// of 0 rounds nothing. The sign of the unit does not count.
core::Decimal RoundToUnit(const core::Decimal& value, const core::Decimal& unit);

}  // namespace server::lines
