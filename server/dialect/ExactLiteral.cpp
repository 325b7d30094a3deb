#include "server/dialect/ExactLiteral.h"

#include <charconv>
#include <cstdint>

#include "server/drivers/NumberText.h"

namespace server {
namespace {

// The significant digits a double always keeps.
constexpr int64_t kRealDigits = 15;

}  // namespace

std::optional<std::string> ExactLiteral(std::string_view number, bool negative, Engine engine) {
  if (engine != Engine::SQLite) return std::nullopt;
  std::optional<NumberText> scanned = NumberText::Scan(number);
  if (!scanned) return std::nullopt;
  bool whole = number.find_first_of(".eE") == std::string_view::npos;
  if (whole) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc() && end == number.data() + number.size()) return std::nullopt;
  } else if (scanned->Digits() <= kRealDigits) {
    return std::nullopt;
  }
  return "'" + std::string(negative ? "-" : "") + std::string(number) + "'";
}

}  // namespace server
