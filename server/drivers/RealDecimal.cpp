#include "server/drivers/RealDecimal.h"

#include <charconv>
#include <cmath>
#include <string>

#include "server/drivers/NumberText.h"

namespace server {
namespace {

// The most significant digits a double always keeps through a decimal text.
constexpr int kRealDigits = 15;

// The decimal of the double's text; with exactOnly, nothing unless the text has at most
// Decimal's ten places.
std::optional<core::Decimal> OfText(std::string_view text, bool exactOnly) {
  std::optional<NumberText> number = NumberText::Scan(text);
  if (!number || (exactOnly && number->Decimals() > core::Decimal::kScale)) return std::nullopt;
  return number->ToDecimal();
}

}  // namespace

std::optional<core::Decimal> DecimalOfReal(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  char text[64];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  if (ec != std::errc()) return std::nullopt;
  return OfText(std::string_view(text, static_cast<size_t>(end - text)), false);
}

std::optional<core::Decimal> ExactDecimalOfReal(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  char text[64];
  auto [shortest, ec] = std::to_chars(text, text + sizeof text, value);
  if (ec != std::errc()) return std::nullopt;
  if (auto exact = OfText(std::string_view(text, static_cast<size_t>(shortest - text)), true)) {
    return exact;
  }
  auto [digits, ec15] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, kRealDigits);
  if (ec15 != std::errc()) return std::nullopt;
  return OfText(std::string_view(text, static_cast<size_t>(digits - text)), true);
}

bool FitsReal(const core::Decimal& value) {
  std::string text = value.ToString();
  size_t first = text.find_first_of("123456789");
  if (first == std::string::npos) return true;
  size_t last = text.find_last_of("123456789");
  int digits = 0;
  for (size_t i = first; i <= last; ++i) digits += text[i] != '.' ? 1 : 0;
  return digits <= kRealDigits;
}

double NearestReal(const core::Decimal& value) {
  std::string text = value.ToString();
  double real = 0;
  std::from_chars(text.data(), text.data() + text.size(), real);
  return real;
}

}  // namespace server
