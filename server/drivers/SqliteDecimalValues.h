#pragma once
// How the SQLite driver keeps DECIMAL(p,s) values exact: the declared type of their
// columns (TEXT affinity, so that a value is kept as its exact decimal text) and the way
// a decimal computed by the driver (a sum, a function's value) goes back to the engine.
// Stateless; thread-safe.

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "platform/core/Decimal.h"

namespace server {

// "DECIMAL_TEXT(p,s)": the word TEXT gives the column TEXT affinity, and the whole name
// tells a reader of the result (sqlite3_column_decltype) that the text is a number.
inline constexpr std::string_view kDecimalTypeName = "DECIMAL_TEXT";
std::string DecimalColumnType(int precision, int scale);
bool IsDecimalColumnType(const char* declaredType);

// As the engine's own numbers where they are exact: an INTEGER when whole and within 64
// bits (unless wholeAsInteger is false), a REAL when it has at most fifteen significant
// digits, so that it compares numerically in SQL and reads back as exactly this decimal;
// else its exact text. Such a text compares exactly with a decimal column, and so does a
// sum that the SQL text compares directly (see dialect/ComparedSum.h); anywhere else
// SQLite orders every text after every number, so against a literal or a computed number
// it is larger whatever its sign.
void SetDecimalResult(sqlite3_context* context, const core::Decimal& value,
                      bool wholeAsInteger = true);

}  // namespace server
