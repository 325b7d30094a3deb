#pragma once
// The home-currency rate of a currency in the document's exchange-rate period, as the
// cost-centre windows convert a line's share: PXXRate's rate of (RPT:XRPeriod, GLO:CCY1,
// currency), in units of GLO:CCY1 per unit of the currency; none when the period has no
// such row. Reads the calling thread's buffers.

#include <optional>
#include <string_view>

namespace torva {

std::optional<double> HomeRate(std::string_view currency);

}  // namespace torva
