#pragma once
// The company settings of the suite's configuration table (PXConfig, scope 'G', 'G')
// that the host reads when a user logs in: the home currency (GLO:CCY1), in which the
// rates of every other currency are kept, and the second reporting currency (GLO:CCY2).

#include <string_view>

namespace server {

inline constexpr std::string_view kHomeCurrencySetting = "HomeCurrency";
inline constexpr std::string_view kSecondCurrencySetting = "SecondCurrency";

}  // namespace server
