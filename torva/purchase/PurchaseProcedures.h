#pragma once
// The procedures of the purchase invoices that other windows of the module call: the
// conversions of a line's quantity between units of an item's unit set and of an amount
// between currencies, and the test whether a document has lines. They use the calling
// thread's record buffers.

#include <string_view>

#include "platform/core/Decimal.h"
#include "platform/core/FieldTypes.h"

namespace torva {

// The quantity of the from-unit in the to-unit of the unit set, stored with four places;
// 0 when either unit is missing from the set or has no factor.
core::Decimal INGETCONVUNIT2_AP(std::string_view unitSet, std::string_view fromUnit,
                                std::string_view toUnit, const core::Decimal& quantity);

// The amount of the from-currency in the to-currency at the rates of the exchange-rate
// period, through the home currency GLO:CCY1; 0 when either rate is missing or 0.
core::Decimal INGETCONVCURR2_AP(core::LONG ratePeriod, std::string_view fromCurrency,
                                std::string_view toCurrency, const core::Decimal& amount);

// 1 when the document (site, sys) has at least one line, else 0. Reads through the
// RPTransDtl buffer.
core::SHORT APDETAILSEXIST(std::string_view siteID, core::LONG sys);

}  // namespace torva
