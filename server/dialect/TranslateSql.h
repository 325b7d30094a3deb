#pragma once
// The dialect layer: the SQL text the module writes, in the dialect of the suite's own
// database (owner DBA, "NoResultCall", "on existing skip", "if ... then ... else ...
// endif", isnull, locate, "current date", dateformat, "select first" ...), translated
// for SQLite or PostgreSQL. The text is read as tokens, so string literals are never
// touched; a numeric literal with more digits than SQLite reads exactly travels there as
// its exact text (ExactLiteral); text the layer does not know goes to the engine
// unchanged, and the engine's error comes back to the caller. Stateless; thread-safe.

#include <string_view>
#include <vector>

#include "server/dialect/Translation.h"
#include "server/drivers/Engine.h"

namespace server {

// Statements are separated by semicolons outside literals and parentheses; empty ones
// are left out.
std::vector<TranslatedStatement> TranslateSql(std::string_view sql, Engine engine);

}  // namespace server
