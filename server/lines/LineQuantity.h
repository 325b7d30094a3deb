#pragma once
// The quantity of a line whose item is measured by its dimensions: the quantity times
// length, width and height, stored. Stateless; thread-safe.

#include "platform/core/Decimal.h"

namespace server::lines {

core::Decimal DimensionQuantity(const core::Decimal& qt, const core::Decimal& length,
                                const core::Decimal& width, const core::Decimal& height);

}  // namespace server::lines
