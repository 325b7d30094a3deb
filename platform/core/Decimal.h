#pragma once
// Exact fixed-point number for amounts, quantities and prices: a 128-bit integer with ten
// fractional digits inside. A plain value type; safe to copy between threads.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/ValueError.h"

namespace core {

// The 128-bit integers of the compiler; __extension__ keeps -Wpedantic quiet about them.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// Raised when a result does not fit the range of Decimal or of a DECIMAL(p,s) field, and
// on division by zero. Amounts must never wrap silently.
class DecimalError : public ValueError {
 public:
  using ValueError::ValueError;
};

class Decimal {
 public:
  using Raw = Int128;

  // Digits after the point that every Decimal carries.
  static constexpr int kScale = 10;
  // Digits before the point that a Decimal may carry at most.
  static constexpr int kIntegerDigits = 27;

  constexpr Decimal() = default;
  constexpr Decimal(int value) : raw_(static_cast<Raw>(value) * kOne) {}
  constexpr Decimal(long value) : raw_(static_cast<Raw>(value) * kOne) {}
  constexpr Decimal(long long value) : raw_(static_cast<Raw>(value) * kOne) {}
  Decimal(double) = delete;  // use FromDouble: an amount never comes from a double by accident

  static Decimal FromRaw(Raw raw);
  // Parses "-1234.5678", "+3", ".5"; no grouping, no exponent. More than ten decimals
  // are rounded half away from zero.
  static std::optional<Decimal> Parse(std::string_view text);
  // The nearest value with ten decimals (rates and other REAL values).
  static Decimal FromDouble(double value);

  Raw RawValue() const { return raw_; }
  double ToDouble() const;
  // Truncates toward zero.
  long long ToInteger() const;
  // Shortest text without trailing zeros: "12.5", "-3", "0".
  std::string ToString() const;
  // Exactly `places` decimals after rounding half away from zero: "12.50".
  std::string ToString(int places) const;

  // Rounds half away from zero to `places` decimals (0 to 10).
  Decimal Round(int places) const;
  // As Round, but nothing when the rounding carries the value past the digits a Decimal
  // holds (27 nines and a half to a whole number), for callers that refuse a value
  // rather than throw.
  std::optional<Decimal> TryRound(int places) const;
  Decimal Truncate(int places) const;
  Decimal Abs() const { return raw_ < 0 ? FromRaw(-raw_) : *this; }
  int Sign() const { return raw_ < 0 ? -1 : (raw_ > 0 ? 1 : 0); }
  bool IsZero() const { return raw_ == 0; }
  // Number of digits before the point (0 for values below 1).
  int IntegerDigits() const;

  Decimal operator-() const { return FromRaw(-raw_); }
  Decimal& operator+=(const Decimal& other);
  Decimal& operator-=(const Decimal& other);
  Decimal& operator*=(const Decimal& other);
  // Division rounds half away from zero at the tenth decimal.
  Decimal& operator/=(const Decimal& other);


 private:
  static constexpr Raw kOne = 10'000'000'000;  // 10^kScale
  Raw raw_ = 0;
};

// Free operators (not hidden friends) so that the DECIMAL(p,s) field types, which convert
// to Decimal, take part in the same arithmetic.
inline Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
inline Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
inline Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }
inline Decimal operator/(Decimal a, const Decimal& b) { return a /= b; }
inline bool operator==(const Decimal& a, const Decimal& b) { return a.RawValue() == b.RawValue(); }
inline std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  return a.RawValue() <=> b.RawValue();
}

}  // namespace core
