#pragma once
// Numeric literals of the module's SQL text that an engine would read with fewer digits
// than they have: SQLite reads a literal with a point or an exponent as a double (fifteen
// significant digits) and a whole one beyond 64 bits likewise, so there such a literal
// travels as its exact text, which a decimal column takes and compares exactly (TEXT
// affinity, DECIMAL collation) and arithmetic reads as a number. Stateless; thread-safe.

#include <optional>
#include <string>
#include <string_view>

#include "server/drivers/Engine.h"

namespace server {

// The literal ("123456789012345.6789", its sign apart) as the engine is to read it: the
// quoted exact text with the sign ('-123456789012345.6789'), or nothing when the engine
// reads the literal exactly as written.
std::optional<std::string> ExactLiteral(std::string_view number, bool negative, Engine engine);

}  // namespace server
