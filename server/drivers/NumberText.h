#pragma once
// A number as SQL text spells it ("-12.50", "1.0e-05", " 7 "), scanned without copying
// into its sign, significant digits and the power of ten of its first digit, so that two
// texts compare exactly whatever their length. A plain value type that refers to the text
// it was scanned from, which must outlive it.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/Decimal.h"

namespace server {

class NumberText {
 public:
  // Nothing when the text is not a number: blanks may stand around it, then an optional
  // sign, digits with at most one point among them (at least one digit), and an optional
  // exponent ("e-05").
  static std::optional<NumberText> Scan(std::string_view text);

  // Negative, zero or positive as a is less than, equal to or greater than b, exactly:
  // "1.5" and "1.50" are equal, "100.0040" is below "100.0041".
  static int Compare(const NumberText& a, const NumberText& b);

  int Sign() const { return sign_; }
  // Digits from the first to the last that is not 0 ("0.0120" has 2).
  int64_t Digits() const { return digits_; }
  // Significant digits after the point ("12.50" has 1, "1200" has 0).
  int64_t Decimals() const;
  // The value rounded half away from zero to Decimal's ten places; nothing when its
  // whole part is beyond what a Decimal holds. Exact when Decimals() <= Decimal::kScale.
  std::optional<core::Decimal> ToDecimal() const;

 private:
  NumberText() = default;

  // Calls f(digit) for each significant digit, first to last.
  template <typename F>
  void ForEachDigit(F f) const;

  int sign_ = 0;
  // The digits and the point, without sign, blanks or exponent; first_ and last_ index
  // its first and last digit other than 0 (meaningful only when sign_ != 0).
  std::string_view mantissa_;
  size_t first_ = 0;
  size_t last_ = 0;
  int64_t digits_ = 0;    // significant digits, first_ to last_
  int64_t exponent_ = 0;  // the power of ten of the first significant digit
};

}  // namespace server
