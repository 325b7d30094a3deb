#pragma once
// The exchange-rate periods a purchase invoice takes its rates from: the first period of
// a rate type that covers a date, and the rate of a currency in a period. They read the
// thread's PXXRPeriod and PXXRate buffers, so they are used on the window's own thread.

#include <optional>
#include <string_view>

#include "platform/core/Date.h"
#include "platform/core/FieldTypes.h"

namespace torva {

// The first PXXRPeriod row of the rate type, in the order of its rate-type key, whose
// Date1 .. Date2 covers the date, left in the buffer; 0 (and the buffer cleared) when
// none does. A form that searches again after a date change passes the period its last
// search took as `skipped`, so that the search moves on to another period holding the date.
core::LONG RatePeriodCovering(core::Date date, std::string_view rateType, core::LONG skipped = 0);

// The rate of the currency in the period (units of GLO:CCY1 for one unit of it), or
// nothing when the period has no such rate.
std::optional<core::REAL> PeriodRate(core::LONG period, std::string_view currency);

}  // namespace torva
