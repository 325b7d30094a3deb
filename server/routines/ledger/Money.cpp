/*
 * Converts amounts with the home currency as the pivot. Rate is the one method that reads PXXRate,
 * and it keeps what it finds for later conversions. ToSecond is ToCurrency with the second
 * currency as target, ToCurrency takes its first step through ToFirst, and Between wraps
 * ToCurrency for callers that need a number even when no rate exists. ReadHomeCurrencies comes
 * before construction, since its result is a constructor argument.
 */
#include "server/routines/ledger/Money.h"

#include <vector>

#include "platform/core/Text.h"
#include "server/routines/ReadConfig.h"
#include "server/routines/SqlText.h"

namespace server {

Money::Money(Connection& connection, HomeCurrencies currencies)
    : connection_(connection), currencies_(std::move(currencies)) {}

core::Result<HomeCurrencies> Money::ReadHomeCurrencies(Connection& connection) {
  using R = core::Result<HomeCurrencies>;
  auto first = ReadConfig(connection, "HomeCurrency", "G", "G", SqlValue::Text(""));
  if (!first) return R::Failure(first.Error());
  auto second = ReadConfig(connection, "SecondCurrency", "G", "G", SqlValue::Text(""));
  if (!second) return R::Failure(second.Error());
  HomeCurrencies currencies{std::string(core::Trim(first->AsText())),
                            std::string(core::Trim(second->AsText()))};
  // Only the home currency is compulsory. The second may stay empty, and CheckRates in
  // PostDocument.cpp then asks for no rate for it.
  if (currencies.first.empty()) return R::Failure("the company's home currency is not set");
  return R(std::move(currencies));
}

core::Decimal Money::RateOf(double stored) {
  return core::Decimal::FromDouble(stored).Round(10);
}

core::Decimal Money::TimesRate(const core::Decimal& amount, const core::Decimal& rate) {
  return (amount * rate).Round(4);
}

// The rate must not be 0. ToCurrency takes it from Rate, which turns a zero into a missing value.
core::Decimal Money::ByRate(const core::Decimal& home, const core::Decimal& rate) {
  return (home / rate).Round(4);
}

std::optional<core::Decimal> Money::Rate(long ratePeriod, std::string_view currency) {
  std::string code(core::Trim(currency));
  if (core::TextEqual(code, currencies_.first)) return core::Decimal(1);
  auto key = std::make_pair(ratePeriod, code);
  auto known = rates_.find(key);
  if (known != rates_.end()) return known->second;
  static const SqlText kRate(
      "SELECT {Rate} FROM {PXXRate} WHERE {XRPeriod} = ? AND {Ccy1} = ? AND {Ccy2} = ?");
  std::vector<SqlValue> at{SqlValue::Integer(ratePeriod), SqlValue::Text(currencies_.first),
                           SqlValue::Text(code)};
  auto found = connection_.Query(kRate.For(connection_), at);
  std::optional<core::Decimal> rate;
  // No row, a null and a value that rounds to 0 at ten places, such as 0.00000000001, all leave
  // the rate empty. That answer is kept too, so a missing rate is queried once.
  if (found && !found->rows.empty() && !found->rows[0][0].IsNull()) {
    core::Decimal value = RateOf(found->rows[0][0].AsReal());
    if (!value.IsZero()) rate = value;
  }
  // A failed read is not kept: the next conversion asks again.
  if (found) rates_[key] = rate;
  return rate;
}

std::optional<core::Decimal> Money::ToFirst(const core::Decimal& amount,
                                            std::string_view currency, long ratePeriod) {
  if (core::TextEqual(core::Trim(currency), currencies_.first)) return amount;
  std::optional<core::Decimal> rate = Rate(ratePeriod, currency);
  if (!rate) return std::nullopt;
  return TimesRate(amount, *rate);
}

std::optional<core::Decimal> Money::ToSecond(const core::Decimal& amount,
                                             std::string_view currency, long ratePeriod) {
  return ToCurrency(amount, currency, ratePeriod, currencies_.second);
}

std::optional<core::Decimal> Money::ToCurrency(const core::Decimal& amount,
                                               std::string_view currency, long ratePeriod,
                                               std::string_view target) {
  // Equal currencies need no rate, and the amount comes back unrounded. Otherwise 100 at a rate of
  // 1.25 becomes 125 in the home currency, and a target rate of 2.5 makes it 50.
  if (core::TextEqual(core::Trim(currency), core::Trim(target))) return amount;
  std::optional<core::Decimal> home = ToFirst(amount, currency, ratePeriod);
  if (!home) return std::nullopt;
  if (core::TextEqual(core::Trim(target), currencies_.first)) return home;
  std::optional<core::Decimal> rate = Rate(ratePeriod, target);
  if (!rate) return std::nullopt;
  return ByRate(*home, *rate);
}

core::Decimal Money::Between(long ratePeriod, std::string_view from, std::string_view to,
                             const core::Decimal& amount) {
  // Unlike ToCurrency, this rounds even when nothing is converted, so 1.23456 comes back as
  // 1.2346.
  if (core::TextEqual(core::Trim(from), core::Trim(to))) return amount.Round(4);
  std::optional<core::Decimal> converted =
      ToCurrency(amount.Round(4), from, ratePeriod, to);
  return converted ? *converted : core::Decimal(0);
}

}  // namespace server
