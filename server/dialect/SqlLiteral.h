#pragma once
// The value of a literal in SQL text: a quoted string (with its doubled quotes undone),
// a number (with an optional minus sign) or null. Stateless; thread-safe.

#include <optional>
#include <string_view>

#include "server/drivers/SqlValue.h"

namespace server {

// Nothing when the text is not one literal (an expression, a name ...).
std::optional<SqlValue> SqlLiteral(std::string_view text);

}  // namespace server
