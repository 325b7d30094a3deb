#include "platform/core/Decimal.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace core {
namespace {

constexpr Int128 Pow10(int n) {
  Int128 v = 1;
  for (int i = 0; i < n; ++i) v *= 10;
  return v;
}

constexpr Int128 kOne = Pow10(Decimal::kScale);
// Exclusive bound of the raw value: 27 integer digits and 10 decimals.
constexpr Int128 kLimit = Pow10(Decimal::kIntegerDigits + Decimal::kScale);

Int128 Checked(Int128 raw, const char* what) {
  if (raw >= kLimit || raw <= -kLimit) {
    throw DecimalError(std::string("decimal overflow in ") + what);
  }
  return raw;
}

// Divides by a positive divisor, rounding half away from zero. Most amounts fit 64 bits,
// where the division is the processor's own rather than a call for 128 bits.
Int128 DivRound(Int128 value, Int128 divisor) {
  constexpr Int128 kMost = std::numeric_limits<int64_t>::max();
  if (value <= kMost && value >= -kMost && divisor <= kMost) {
    int64_t v = static_cast<int64_t>(value), d = static_cast<int64_t>(divisor);
    int64_t q = v / d, r = v % d;
    if (r < 0) r = -r;
    if (r >= d - r) q += v < 0 ? -1 : 1;
    return q;
  }
  Int128 q = value / divisor;
  Int128 r = value % divisor;
  if (r < 0) r = -r;
  if (r * 2 >= divisor) q += value < 0 ? -1 : 1;
  return q;
}

std::string UnsignedText(UInt128 v) {
  if (v == 0) return "0";
  std::string s;
  while (v != 0) {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  }
  return s;
}

}  // namespace

Decimal Decimal::FromRaw(Raw raw) {
  Decimal d;
  d.raw_ = Checked(raw, "value");
  return d;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  Int128 whole = 0;
  int wholeDigits = 0;
  bool sawDigit = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    sawDigit = true;
    if (wholeDigits > 0 || text[i] != '0') ++wholeDigits;
    if (wholeDigits > kIntegerDigits) return std::nullopt;
    whole = whole * 10 + (text[i] - '0');
    ++i;
  }
  Int128 frac = 0;
  int fracDigits = 0;
  bool roundUp = false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      if (fracDigits < kScale) {
        frac = frac * 10 + (text[i] - '0');
        ++fracDigits;
      } else if (fracDigits == kScale) {
        roundUp = text[i] >= '5';
        ++fracDigits;
      }
      ++i;
    }
    sawDigit = sawDigit || i > start;
  }
  if (!sawDigit || i != text.size()) return std::nullopt;
  for (int d = std::min(fracDigits, kScale); d < kScale; ++d) frac *= 10;
  Int128 raw = whole * kOne + frac + (roundUp ? 1 : 0);
  if (raw >= kLimit) return std::nullopt;
  Decimal result;
  result.raw_ = negative ? -raw : raw;
  return result;
}

Decimal Decimal::FromDouble(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= 1e27) {
    throw DecimalError("decimal overflow converting a real number");
  }
  // Split so that the fractional part keeps its precision.
  double whole = std::trunc(value);
  double frac = value - whole;
  Int128 raw = static_cast<Int128>(whole) * kOne + static_cast<Int128>(std::llround(frac * 1e10));
  return FromRaw(raw);
}

double Decimal::ToDouble() const {
  Int128 whole = raw_ / kOne;
  Int128 frac = raw_ % kOne;
  return static_cast<double>(whole) + static_cast<double>(frac) / 1e10;
}

long long Decimal::ToInteger() const {
  Int128 whole = raw_ / kOne;
  if (whole > INT64_MAX || whole < INT64_MIN) throw DecimalError("decimal too large for an integer");
  return static_cast<long long>(whole);
}

std::string Decimal::ToString() const {
  std::string s = ToString(kScale);
  size_t dot = s.find('.');
  size_t end = s.find_last_not_of('0');
  if (end == dot) {
    s.erase(dot);
  } else {
    s.erase(end + 1);
  }
  return s;
}

std::string Decimal::ToString(int places) const {
  if (places < 0 || places > kScale) throw DecimalError("decimal places out of range");
  Int128 rounded = DivRound(raw_, Pow10(kScale - places));
  UInt128 magnitude = rounded < 0 ? static_cast<UInt128>(-rounded) : static_cast<UInt128>(rounded);
  std::string digits = UnsignedText(magnitude);
  if (static_cast<int>(digits.size()) <= places) digits.insert(0, places + 1 - digits.size(), '0');
  if (places > 0) digits.insert(digits.size() - places, ".");
  if (rounded < 0) digits.insert(0, "-");
  return digits;
}

Decimal Decimal::Round(int places) const {
  std::optional<Decimal> rounded = TryRound(places);
  if (!rounded) throw DecimalError("decimal overflow in rounding");
  return *rounded;
}

std::optional<Decimal> Decimal::TryRound(int places) const {
  if (places < 0 || places > kScale) throw DecimalError("decimal places out of range");
  Int128 unit = Pow10(kScale - places);
  Int128 raw = DivRound(raw_, unit) * unit;
  if (raw >= kLimit || raw <= -kLimit) return std::nullopt;
  Decimal rounded;
  rounded.raw_ = raw;
  return rounded;
}

Decimal Decimal::Truncate(int places) const {
  if (places < 0 || places > kScale) throw DecimalError("decimal places out of range");
  Int128 unit = Pow10(kScale - places);
  return FromRaw(raw_ / unit * unit);
}

int Decimal::IntegerDigits() const {
  // The integer part has more than n digits while the raw magnitude reaches 10^(10 + n);
  // comparing costs no division.
  static constexpr auto kPowers = [] {
    std::array<UInt128, kIntegerDigits + 1> powers{};
    for (int n = 0; n <= kIntegerDigits; ++n) powers[static_cast<size_t>(n)] = Pow10(kScale + n);
    return powers;
  }();
  UInt128 magnitude = raw_ < 0 ? static_cast<UInt128>(-raw_) : static_cast<UInt128>(raw_);
  int n = 0;
  while (n <= kIntegerDigits && magnitude >= kPowers[static_cast<size_t>(n)]) ++n;
  return n;
}

Decimal& Decimal::operator+=(const Decimal& other) {
  raw_ = Checked(raw_ + other.raw_, "addition");
  return *this;
}

Decimal& Decimal::operator-=(const Decimal& other) {
  raw_ = Checked(raw_ - other.raw_, "subtraction");
  return *this;
}

// Divides a 128-bit magnitude by 10^10 when the quotient fits 64 bits, the common case of
// amounts times quantities or rates; false when it does not, for the general path.
static bool DivideByScaleFast(UInt128 product, UInt128& quotient, UInt128& remainder) {
#if defined(__x86_64__)
  uint64_t high = static_cast<uint64_t>(product >> 64);
  uint64_t low = static_cast<uint64_t>(product);
  constexpr uint64_t kDivisor = 10'000'000'000ULL;
  if (high >= kDivisor) return false;
  uint64_t q, r;
  __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(low), "d"(high), "rm"(kDivisor));
  quotient = q;
  remainder = r;
  return true;
#else
  (void)product;
  (void)quotient;
  (void)remainder;
  return false;
#endif
}

Decimal& Decimal::operator*=(const Decimal& other) {
  bool negativeResult = (raw_ < 0) != (other.raw_ < 0);
  UInt128 ua = static_cast<UInt128>(raw_ < 0 ? -raw_ : raw_);
  UInt128 ub = static_cast<UInt128>(other.raw_ < 0 ? -other.raw_ : other.raw_);
  constexpr UInt128 k63 = static_cast<UInt128>(1) << 63;
  if (ua < k63 && ub < k63) {
    UInt128 q, r;
    if (DivideByScaleFast(ua * ub, q, r)) {
      if (r * 2 >= static_cast<UInt128>(kOne)) ++q;
      Int128 result = Checked(static_cast<Int128>(q), "multiplication");
      raw_ = negativeResult ? -result : result;
      return *this;
    }
  }
  // (a1*S + a0) * (b1*S + b0) / S = a1*b1*S + a1*b0 + a0*b1 + a0*b0/S, with S = 10^10;
  // every partial product stays far inside 128 bits while the result is in range.
  bool negative = (raw_ < 0) != (other.raw_ < 0);
  Int128 a = raw_ < 0 ? -raw_ : raw_;
  Int128 b = other.raw_ < 0 ? -other.raw_ : other.raw_;
  Int128 a1 = a / kOne, a0 = a % kOne;
  Int128 b1 = b / kOne, b0 = b % kOne;
  Int128 result = 0;
  Int128 term = 0;
  if (__builtin_mul_overflow(a1, b1, &term) || __builtin_mul_overflow(term, kOne, &term) ||
      term >= kLimit) {
    throw DecimalError("decimal overflow in multiplication");
  }
  result = term;
  result = Checked(result + a1 * b0, "multiplication");
  result = Checked(result + a0 * b1, "multiplication");
  result = Checked(result + DivRound(a0 * b0, kOne), "multiplication");
  raw_ = negative ? -result : result;
  return *this;
}

Decimal& Decimal::operator/=(const Decimal& other) {
  if (other.raw_ == 0) throw DecimalError("decimal division by zero");
  bool negative = (raw_ < 0) != (other.raw_ < 0);
  UInt128 a = static_cast<UInt128>(raw_ < 0 ? -raw_ : raw_);
  UInt128 b = static_cast<UInt128>(other.raw_ < 0 ? -other.raw_ : other.raw_);
  // Long division: the whole part, then ten decimals and one more digit for rounding.
  UInt128 q = a / b;
  UInt128 r = a % b;
  if (q >= static_cast<UInt128>(kLimit / kOne)) throw DecimalError("decimal overflow in division");
  for (int i = 0; i < kScale; ++i) {
    r *= 10;
    q = q * 10 + r / b;
    r %= b;
  }
  if (r * 2 >= b) ++q;
  if (q >= static_cast<UInt128>(kLimit)) throw DecimalError("decimal overflow in division");
  Int128 result = static_cast<Int128>(q);
  raw_ = negative ? -result : result;
  return *this;
}

}  // namespace core
