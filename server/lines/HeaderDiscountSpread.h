#pragma once
// The header discount of a document spread over its lines: each line's share in
// proportion to its base (gross less line discount), stored, in line order; the last
// line takes what the others leave, so that the shares add up to the discount exactly.
// With no base at all the last line takes the whole discount. Stateless; thread-safe.

#include <span>
#include <vector>

#include "platform/core/Decimal.h"

namespace server::lines {

// An amount spread over bases the same way: one four-decimal share per base, in
// proportion, the last taking the rest (all of it when the bases add up to 0).
std::vector<core::Decimal> SpreadInProportion(const core::Decimal& amount,
                                              std::span<const core::Decimal> bases);

// One share per base, in the bases' order; none for no lines.
std::vector<core::Decimal> SpreadHeaderDiscount(const core::Decimal& discount,
                                                std::span<const core::Decimal> bases);

}  // namespace server::lines
