#pragma once
// The tax of an adjustment whose taxable amount is changed on its own (the change-amount
// window): ten percent of the taxable amount, rounded to the company's tax rounding unit
// (RoundTax: 1, 10, 100, 0.01 ...; -floor(log10(unit)) places, so that 100 rounds to
// hundreds) up ('U'), down ('D') or to the nearest (any other RoundTaxMethod). Both the
// inclusive and the exclusive method take the typed amount as the tax base. Plain
// functions over values; thread-safe.

#include <optional>
#include <string_view>

#include "platform/core/Decimal.h"

namespace torva {

// The places of a rounding unit; none for a unit that is no positive number.
std::optional<int> RoundTaxPlaces(const core::Decimal& unit);

// x rounded up (toward plus infinity), down (toward minus infinity) or half away from
// zero to the places, which may be negative.
core::Decimal CeilingToPlaces(const core::Decimal& x, int places);
core::Decimal FloorToPlaces(const core::Decimal& x, int places);
core::Decimal RoundToPlaces(const core::Decimal& x, int places);

// The tax of the taxable amount by the method and places; 0 for a tax calculation other
// than 'I' and 'E'.
core::Decimal ChangedAmountTax(std::string_view taxCalc, const core::Decimal& taxable,
                               std::string_view method, int places);

}  // namespace torva
