#pragma once
// Converts an amount between two currencies with the rates of one exchange-rate period,
// through the home currency GLO:CCY1: the amount times the rate of the first currency
// (held with four decimals), divided by the rate of the second (four decimals). Rates
// are the PXXRate rows (period, GLO:CCY1, currency). Equal currencies give the amount
// rounded to four decimals; a missing rate, or a rate of 0, gives 0. No message. Callers:
// the cost-centre lines of the adjustments and the payment run's check amounts.
// Reads through this thread's connection; the PXX4 buffer is left alone.

#include <string_view>

#include "platform/core/FieldTypes.h"

namespace quarn {

core::REAL GETCONVCURR(core::LONG period, std::string_view from, std::string_view to,
                       core::REAL amount);

}  // namespace quarn
