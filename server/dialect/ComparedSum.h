#pragma once
// A sum that the module's SQL text compares directly (`having sum(x) > 0`, `0 < total(x)`,
// `sum(x) between a and b`). On SQLite a sum of more than fifteen significant digits is
// its exact text, which the engine would order after every number whatever its sign; so
// there the compared sum is given TEXT affinity and the DECIMAL collation, the number it
// meets is turned into text, and the two compare as exact decimals. Stateless; thread-safe.

#include <optional>
#include <string>
#include <string_view>

#include "server/drivers/Engine.h"

namespace server {

// sum and total, in any case.
bool IsSumFunction(std::string_view name);

// The call ("sum(x)", already translated) as the engine is to compare it, or nothing
// when the engine compares it as it is.
std::optional<std::string> ComparedSum(const std::string& call, Engine engine);

}  // namespace server
