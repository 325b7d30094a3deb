#pragma once
// The DECIMAL(p,s) and PDECIMAL(p,s) field types of record layouts: a Decimal held with s
// decimals and at most p digits. A plain value type.

#include <optional>
#include <string>

#include "platform/core/Decimal.h"

namespace core {

// The value rounded half away from zero to `scale` places, or nothing when it then has
// more than precision - scale digits before the point, or more than a Decimal holds.
inline std::optional<Decimal> FittedDecimal(const Decimal& value, int precision, int scale) {
  std::optional<Decimal> rounded = value.TryRound(scale);
  if (!rounded || rounded->IntegerDigits() > precision - scale) return std::nullopt;
  return rounded;
}

// Assignment rounds half away from zero to S places and refuses a value with more than
// P - S digits before the point, so an amount never wraps or loses its leading digits.
template <int P, int S, bool Packed>
class DecimalField {
  static_assert(P > 0 && P <= 31 && S >= 0 && S <= P && S <= Decimal::kScale);

 public:
  static constexpr int kPrecision = P;
  static constexpr int kScale = S;
  static constexpr bool kPacked = Packed;

  DecimalField() = default;
  DecimalField(const Decimal& value) { Assign(value); }
  DecimalField(int value) { Assign(Decimal(value)); }
  DecimalField(long long value) { Assign(Decimal(value)); }

  DecimalField& operator=(const Decimal& value) {
    Assign(value);
    return *this;
  }
  DecimalField& operator=(int value) { return *this = Decimal(value); }
  DecimalField& operator=(long long value) { return *this = Decimal(value); }

  operator Decimal() const { return value_; }
  const Decimal& Value() const { return value_; }

  // True when the value fits after rounding; never throws.
  static bool Fits(const Decimal& value) { return FittedDecimal(value, P, S).has_value(); }

  static std::string TypeName() {
    return std::string(Packed ? "PDECIMAL(" : "DECIMAL(") + std::to_string(P) + "," +
           std::to_string(S) + ")";
  }

 private:
  // A value that does not fit leaves the field unchanged.
  void Assign(const Decimal& value) {
    std::optional<Decimal> fitted = FittedDecimal(value, P, S);
    if (!fitted) throw DecimalError("value " + value.ToString() + " does not fit " + TypeName());
    value_ = *fitted;
  }

  Decimal value_;
};

template <int P, int S>
using DECIMAL = DecimalField<P, S, false>;
template <int P, int S>
using PDECIMAL = DecimalField<P, S, true>;

}  // namespace core
