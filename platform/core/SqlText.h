#pragma once
// Values placed into SQL text the way the module writes them: strings in single quotes
// with every embedded quote doubled, dates as 'yyyy-mm-dd' or null, numbers bare with a
// point. Stateless; thread-safe.

#include <string>
#include <string_view>

#include "platform/core/Date.h"
#include "platform/core/Decimal.h"

namespace core {

// The text with every single quote doubled, without surrounding quotes: for the module's
// habit of writing "...'" + value + "'".
std::string SqlEscape(std::string_view text);
// 'text' with embedded quotes doubled; the text is taken as given (callers clip).
std::string SqlString(std::string_view text);
// 'yyyy-mm-dd', or null for no date.
std::string SqlDate(Date date);
// 'yyyy-mm-dd', or '' for no date, where the receiving argument takes no null.
std::string SqlDateOrEmpty(Date date);
// Digits with a point and no grouping; trailing zeros of the fraction dropped.
std::string SqlNumber(const Decimal& value);
std::string SqlNumber(long long value);

}  // namespace core
