#include "platform/core/SqlText.h"

namespace core {

std::string SqlEscape(std::string_view text) {
  std::string s;
  s.reserve(text.size() + 2);
  for (char c : text) {
    s += c;
    if (c == '\'') s += '\'';
  }
  return s;
}

std::string SqlString(std::string_view text) { return "'" + SqlEscape(text) + "'"; }

std::string SqlDate(Date date) { return date.IsEmpty() ? "null" : "'" + date.ToIso() + "'"; }

std::string SqlDateOrEmpty(Date date) { return "'" + date.ToIso() + "'"; }

std::string SqlNumber(const Decimal& value) { return value.ToString(); }

std::string SqlNumber(long long value) { return std::to_string(value); }

}  // namespace core
