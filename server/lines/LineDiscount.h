#pragma once
// The gross amount of a line and its discount: the gross from the unit price and the
// quantity the item is priced by; up to five discount percentages applied one after
// another, each to what the earlier ones left (a zero percentage is skipped and does
// not stop the cascade), the header discount of an invoice cascading the same way over
// its lines' amount; and the refusal of a percentage above 100. Stateless; thread-safe.

#include <optional>
#include <span>
#include <string>

#include "platform/core/Decimal.h"
#include "server/lines/LineAmounts.h"
#include "server/lines/LineMessage.h"

namespace server::lines {

// Unit price times the quantity the item is priced by, stored.
core::Decimal GrossAmount(const LineAmounts& line, PricingBasis basis);

// The discount that the percentages in order give on the base, each step stored.
core::Decimal CascadeDiscount(const core::Decimal& base, std::span<const core::Decimal> percents);

// A percentage above 100 is refused: it becomes 0 and the message says why; 100 itself
// is taken. Nothing when the percentage is taken.
std::optional<LineMessage> RefuseAboveHundred(core::Decimal& percent);

}  // namespace server::lines
