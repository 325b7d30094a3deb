#pragma once
// A comparison of a quoted text with a number, both written into the SQL text ("'1'=0",
// as a filter that places a setting's text into its statement writes it), decided while
// the text is translated. The suite's database compares such a pair as numbers; SQLite
// never finds a text equal to a number, and PostgreSQL refuses a text that is no number.
// Decided here, the pair means the same on both: a text that reads as a number compares
// as that number, and one that does not equals no number. Stateless; thread-safe.

#include <optional>
#include <string_view>

#include "server/dialect/Token.h"

namespace server {

// The outcome of `left op right` where one side is a String token and the other a Number
// token; nothing when the tokens are not such a pair, the operator is no comparison, or
// the outcome is not decided (an order between a number and a text that is none).
std::optional<bool> CompareTextWithNumber(const Token& left, const Token& op, const Token& right);

}  // namespace server
