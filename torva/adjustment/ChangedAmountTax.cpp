/*
 * Turns a rounding unit into a count of decimal places, then rounds ten percent of the taxable
 * amount to it. The three roundings share one helper that scales the value, rounds it to a whole
 * number and scales it back.
 */
#include "torva/adjustment/ChangedAmountTax.h"

#include "platform/core/Text.h"

namespace torva {
namespace {

using core::Decimal;

Decimal PowerOfTen(int exponent) {
  Decimal power(1);
  for (int i = 0; i < exponent; ++i) power *= Decimal(10);
  return power;
}

// The rounding of x to the places, given as the rounding of a value to whole units: a
// negative number of places first moves the decimal point to the left.
template <typename ToWhole>
Decimal AtPlaces(const Decimal& x, int places, ToWhole toWhole) {
  if (places >= 0) return toWhole(x * PowerOfTen(places)) / PowerOfTen(places);
  // 1234 at -2 places becomes 12.34, which rounded up is 13 and scales back to 1300.
  return toWhole(x / PowerOfTen(-places)) * PowerOfTen(-places);
}

Decimal Ceiling(const Decimal& x) {
  Decimal whole = x.Truncate(0);
  // Truncation drops the fraction toward zero, so only a positive fraction needs the step up: 2.3
  // gives 3, but -2.3 gives -2.
  return whole < x ? whole + Decimal(1) : whole;
}

Decimal Floor(const Decimal& x) {
  Decimal whole = x.Truncate(0);
  return whole > x ? whole - Decimal(1) : whole;
}

}  // namespace

std::optional<int> RoundTaxPlaces(const Decimal& unit) {
  // A zero or negative unit would keep the second loop below from ending.
  if (unit <= Decimal()) return std::nullopt;
  int places = 0;
  Decimal rest = unit;
  // Only the magnitude counts: 50 gives -1, the same as 10.
  while (rest >= Decimal(10)) {
    rest /= Decimal(10);
    --places;
  }
  while (rest < Decimal(1)) {
    rest *= Decimal(10);
    ++places;
  }
  return places;
}

Decimal CeilingToPlaces(const Decimal& x, int places) {
  return AtPlaces(x, places, Ceiling);
}

Decimal FloorToPlaces(const Decimal& x, int places) {
  return AtPlaces(x, places, Floor);
}

Decimal RoundToPlaces(const Decimal& x, int places) {
  return AtPlaces(x, places, [](const Decimal& value) { return value.Round(0); });
}

Decimal ChangedAmountTax(std::string_view taxCalc, const Decimal& taxable, std::string_view method,
                         int places) {
  std::string_view calc = core::Trim(taxCalc);
  if (calc != "I" && calc != "E") return Decimal();
  Decimal base = taxable * *Decimal::Parse("0.1");
  std::string_view how = core::Trim(method);
  if (how == "U") return CeilingToPlaces(base, places);
  if (how == "D") return FloorToPlaces(base, places);
  return RoundToPlaces(base, places);
}

}  // namespace torva
