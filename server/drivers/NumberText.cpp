#include "server/drivers/NumberText.h"

#include <string>

namespace server {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// An exponent beyond this is kept at it: no value that SQL text carries comes near, and
// the comparison stays right for any two texts beyond it that differ in sign.
constexpr int64_t kExponentLimit = 1'000'000'000;

}  // namespace

std::optional<NumberText> NumberText::Scan(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  size_t i = begin;
  bool negative = false;
  if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  size_t mantissaBegin = i;
  int64_t wholeDigits = 0;
  bool sawDigit = false, sawPoint = false;
  for (; i < end; ++i) {
    if (IsDigit(text[i])) {
      sawDigit = true;
      if (!sawPoint) ++wholeDigits;
    } else if (text[i] == '.' && !sawPoint) {
      sawPoint = true;
    } else {
      break;
    }
  }
  if (!sawDigit) return std::nullopt;
  NumberText number;
  number.mantissa_ = text.substr(mantissaBegin, i - mantissaBegin);
  int64_t exponent = 0;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < end && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
    if (i == end || !IsDigit(text[i])) return std::nullopt;
    for (; i < end && IsDigit(text[i]); ++i) {
      if (exponent < kExponentLimit) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != end) return std::nullopt;
  // The significant digits and where the first of them stands.
  int64_t position = 0;  // of the current digit among all digits
  bool found = false;
  for (size_t m = 0; m < number.mantissa_.size(); ++m) {
    char c = number.mantissa_[m];
    if (c == '.') continue;
    if (c != '0') {
      if (!found) {
        found = true;
        number.first_ = m;
        number.exponent_ = wholeDigits - 1 - position + exponent;
      }
      number.last_ = m;
    }
    ++position;
  }
  if (!found) return number;  // zero, whatever its spelling: sign_ stays 0
  number.sign_ = negative ? -1 : 1;
  number.ForEachDigit([&](char) { ++number.digits_; });
  return number;
}

template <typename F>
void NumberText::ForEachDigit(F f) const {
  for (size_t m = first_; m <= last_; ++m) {
    if (mantissa_[m] != '.') f(mantissa_[m]);
  }
}

int NumberText::Compare(const NumberText& a, const NumberText& b) {
  if (a.sign_ != b.sign_) return a.sign_ < b.sign_ ? -1 : 1;
  if (a.sign_ == 0) return 0;
  // Same sign: compare the magnitudes, then turn the answer for negative numbers.
  int magnitude = 0;
  if (a.exponent_ != b.exponent_) {
    magnitude = a.exponent_ < b.exponent_ ? -1 : 1;
  } else {
    size_t i = a.first_, j = b.first_;
    while (magnitude == 0) {
      while (i <= a.last_ && a.mantissa_[i] == '.') ++i;
      while (j <= b.last_ && b.mantissa_[j] == '.') ++j;
      bool aDone = i > a.last_, bDone = j > b.last_;
      // The last significant digit is not 0, so the one with digits left is larger.
      if (aDone || bDone) {
        magnitude = aDone == bDone ? 0 : (aDone ? -1 : 1);
        break;
      }
      if (a.mantissa_[i] != b.mantissa_[j]) magnitude = a.mantissa_[i] < b.mantissa_[j] ? -1 : 1;
      ++i;
      ++j;
    }
  }
  return a.sign_ > 0 ? magnitude : -magnitude;
}

int64_t NumberText::Decimals() const {
  if (sign_ == 0) return 0;
  int64_t lastPower = exponent_ - (digits_ - 1);
  return lastPower < 0 ? -lastPower : 0;
}

std::optional<core::Decimal> NumberText::ToDecimal() const {
  if (sign_ == 0) return core::Decimal();
  if (exponent_ >= core::Decimal::kIntegerDigits) return std::nullopt;
  // One digit past Decimal's places decides the rounding; anything smaller rounds to 0.
  if (exponent_ < -(core::Decimal::kScale + 1)) return core::Decimal();
  std::string plain = sign_ < 0 ? "-" : "";
  int64_t power = exponent_;
  if (power < 0) {
    plain += "0.";
    plain.append(static_cast<size_t>(-power - 1), '0');
  }
  ForEachDigit([&](char c) {
    if (power < -(core::Decimal::kScale + 1)) return;
    if (power == -1 && exponent_ >= 0) plain += '.';
    plain += c;
    --power;
  });
  for (; power >= 0; --power) plain += '0';
  return core::Decimal::Parse(plain);
}

}  // namespace server
