#pragma once
// The books' one way of converting amounts: a document's amount in its currency c at its
// rate period P goes to the home currency (CCY1) and the second currency (CCY2) through
// the period's rates, rounded to four places, as the document forms convert:
//   r(P, c) = the PXXRate row (P, CCY1, c), 1 for CCY1;
//   conv1(x) = x when c is CCY1, else round4(x * r(P, c));
//   conv2(x) = x when c is CCY2, else round4(conv1(x) / r(P, CCY2));
// and to a supplier's currency S through CCY1 (conv1, then divided by r(P, S)). A rate
// is the stored REAL held to ten places; a missing rate (or 0) gives no conversion: the
// posting refuses it, the conversion functions of the module give 0. Rates read are kept
// for the life of the object. Belongs to the thread of its connection.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "server/drivers/Connection.h"

namespace server {

struct HomeCurrencies {
  std::string first;   // CCY1, the home currency
  std::string second;  // CCY2, the second reporting currency
};

class Money {
 public:
  Money(Connection& connection, HomeCurrencies currencies);
  // The company's home currencies, from its settings ("HomeCurrency", "SecondCurrency").
  static core::Result<HomeCurrencies> ReadHomeCurrencies(Connection& connection);

  const HomeCurrencies& Currencies() const { return currencies_; }

  // r(P, c): units of CCY1 for one unit of c.
  std::optional<core::Decimal> Rate(long ratePeriod, std::string_view currency);

  std::optional<core::Decimal> ToFirst(const core::Decimal& amount, std::string_view currency,
                                       long ratePeriod);
  std::optional<core::Decimal> ToSecond(const core::Decimal& amount, std::string_view currency,
                                        long ratePeriod);
  // Basis 3: to the currency `target` (a supplier's), which is basis 1 or 2 when it is
  // CCY1 or CCY2.
  std::optional<core::Decimal> ToCurrency(const core::Decimal& amount, std::string_view currency,
                                          long ratePeriod, std::string_view target);
  // From one currency to another through CCY1, each step rounded to four places; 0 when
  // a rate is missing (the module's conversion functions).
  core::Decimal Between(long ratePeriod, std::string_view from, std::string_view to,
                        const core::Decimal& amount);

  // The arithmetic alone: x * rate and home / rate, each rounded to four places.
  static core::Decimal TimesRate(const core::Decimal& amount, const core::Decimal& rate);
  static core::Decimal ByRate(const core::Decimal& home, const core::Decimal& rate);
  // A stored rate as the books convert by it.
  static core::Decimal RateOf(double stored);

 private:
  Connection& connection_;
  HomeCurrencies currencies_;
  std::map<std::pair<long, std::string>, std::optional<core::Decimal>> rates_;
};

}  // namespace server
