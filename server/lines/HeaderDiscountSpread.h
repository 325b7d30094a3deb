#pragma once
// The header discount of a document spread over its lines: each line's share in
// proportion to its base (gross less line discount), stored, in line order; the last
// line takes what the others leave, so that the shares add up to the discount exactly.
// With no base at all the last line takes the whole discount. Stateless; thread-safe.

#include <span>
#include <vector>

#include "platform/core/Decimal.h"

namespace server::lines {

// One share per base, in the bases' order; none for no lines.
std::vector<core::Decimal> SpreadHeaderDiscount(const core::Decimal& discount,
                                                std::span<const core::Decimal> bases);

}  // namespace server::lines
