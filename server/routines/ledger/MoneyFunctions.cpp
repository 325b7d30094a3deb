// The books' conversions (Money) as functions SQL text and views call:
//   MoneyConv1(amount, currency, rate period): conv1, the amount in the home currency;
//   MoneyConv2(amount, currency, rate period): conv2, in the second currency;
//   MoneyTimesRate(amount, stored rate): round4(amount * rate), conv1 at a rate the SQL
//     text has joined itself;
//   MoneyByRate(home amount, stored rate): round4(home / rate), from the home currency to
//     the currency of the rate (conv2, or a supplier's currency);
// null when a rate is missing (or 0). The last two read nothing, so that a view over many
// rows joins the rates once instead of reading the settings and a rate per row. PostgreSQL keeps the same rule in its own function, which
// the tests hold against Money: a rate held to ten places, each product and quotient
// held to ten places and rounded to four, half away from zero.

#include <optional>
#include <string>

#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/ledger/Money.h"

namespace server {
namespace {

using R = core::Result<SqlValue>;

template <typename Convert>
R Converted(RoutineCall& call, Convert convert) {
  auto currencies = Money::ReadHomeCurrencies(call.connection);
  if (!currencies) return R::Failure(currencies.Error());
  if (call.Argument(0).IsNull()) return SqlValue::Null();
  Money money(call.connection, std::move(currencies).Value());
  std::optional<core::Decimal> value =
      convert(money, call.Argument(0).AsDecimal(), std::string(core::Trim(call.Argument(1).AsText())),
              call.Argument(2).AsInteger());
  return value ? SqlValue::Number(*value) : SqlValue::Null();
}

// PL/pgSQL, whose bodies meet the tables only when they run.
// The rate r(P, c) in PostgreSQL: 1 for the home currency, null when missing or 0.
const char* kPostgresRate = R"sql(
CREATE OR REPLACE FUNCTION torva_money_rate(bpchar, integer) RETURNS numeric LANGUAGE plpgsql STABLE AS $$ BEGIN RETURN (
  SELECT CASE WHEN rtrim($1) = h.home THEN 1::numeric
              ELSE (SELECT nullif(round(r."rate"::numeric, 10), 0) FROM pxxrate r
                    WHERE r."xrperiod" = $2 AND r."ccy1" = h.home AND r."ccy2" = $1) END
  FROM (SELECT coalesce((SELECT rtrim("value") FROM pxconfig WHERE "name" = 'HomeCurrency'
                         AND "scope1" = 'G' AND "scope2" = 'G'), '') AS home) h); END
$$)sql";

const char* kPostgresConv1 = R"sql(
CREATE OR REPLACE FUNCTION moneyconv1(numeric, bpchar, integer) RETURNS numeric LANGUAGE plpgsql STABLE AS $$ BEGIN RETURN (
  SELECT CASE WHEN $1 IS NULL THEN NULL
              WHEN rtrim($2) = (SELECT coalesce(rtrim("value"), '') FROM pxconfig
                                WHERE "name" = 'HomeCurrency' AND "scope1" = 'G' AND "scope2" = 'G')
              THEN $1
              ELSE round(round($1 * torva_money_rate($2, $3), 10), 4) END); END
$$)sql";

const char* kPostgresConv2 = R"sql(
CREATE OR REPLACE FUNCTION moneyconv2(numeric, bpchar, integer) RETURNS numeric LANGUAGE plpgsql STABLE AS $$ BEGIN RETURN (
  SELECT CASE WHEN $1 IS NULL THEN NULL
              WHEN rtrim($2) = s.second THEN $1
              ELSE round(round(moneyconv1($1, $2, $3)::numeric(40, 20)
                               / torva_money_rate(s.second::bpchar, $3), 10), 4) END
  FROM (SELECT coalesce((SELECT rtrim("value") FROM pxconfig WHERE "name" = 'SecondCurrency'
                         AND "scope1" = 'G' AND "scope2" = 'G'), '') AS second) s); END
$$)sql";

const RoutineRegistration kConv1({
    .name = "MoneyConv1",
    .parameters = {"Amount", "CurrencyID", "XRPeriod"},
    .body = [](RoutineCall& call) {
      return Converted(call, [](Money& money, const core::Decimal& amount,
                                const std::string& currency, long long period) {
        return money.ToFirst(amount, currency, static_cast<long>(period));
      });
    },
    .callableInSql = true,
    .postgresFunctions = {kPostgresRate, kPostgresConv1},
});

const RoutineRegistration kConv2({
    .name = "MoneyConv2",
    .parameters = {"Amount", "CurrencyID", "XRPeriod"},
    .body = [](RoutineCall& call) {
      return Converted(call, [](Money& money, const core::Decimal& amount,
                                const std::string& currency, long long period) {
        return money.ToSecond(amount, currency, static_cast<long>(period));
      });
    },
    .callableInSql = true,
    .postgresFunctions = {kPostgresConv2},
});

// Between two currencies through the home currency, each step rounded to four places.
const char* kPostgresCurrConv = R"sql(
CREATE OR REPLACE FUNCTION curr_conv(integer, bpchar, bpchar, numeric) RETURNS numeric LANGUAGE plpgsql STABLE AS $$ BEGIN RETURN (
  SELECT CASE WHEN $4 IS NULL THEN NULL
              WHEN rtrim($2) = rtrim($3) THEN round($4, 4)
              WHEN rtrim($3) = h.home THEN coalesce(moneyconv1(round($4, 4), $2, $1), 0)
              ELSE coalesce(round(round(moneyconv1(round($4, 4), $2, $1)::numeric(40, 20)
                                        / torva_money_rate($3, $1), 10), 4), 0) END
  FROM (SELECT coalesce((SELECT rtrim("value") FROM pxconfig WHERE "name" = 'HomeCurrency'
                         AND "scope1" = 'G' AND "scope2" = 'G'), '') AS home) h); END
$$)sql";

const RoutineRegistration kCurrConv({
    .name = "Curr_Conv",
    .parameters = {"XRPeriod", "FromCurrency", "ToCurrency", "Amount"},
    .body = [](RoutineCall& call) -> R {
      auto currencies = Money::ReadHomeCurrencies(call.connection);
      if (!currencies) return R::Failure(currencies.Error());
      if (call.Argument(3).IsNull()) return SqlValue::Null();
      Money money(call.connection, std::move(currencies).Value());
      return SqlValue::Number(money.Between(static_cast<long>(call.Argument(0).AsInteger()),
                                            core::Trim(call.Argument(1).AsText()),
                                            core::Trim(call.Argument(2).AsText()),
                                            call.Argument(3).AsDecimal()));
    },
    .callableInSql = true,
    .postgresFunctions = {kPostgresCurrConv},
});

// The stored rate as the books convert by it; none when missing or 0.
std::optional<core::Decimal> JoinedRate(const SqlValue& stored) {
  if (stored.IsNull()) return std::nullopt;
  core::Decimal rate = Money::RateOf(stored.AsReal());
  if (rate.IsZero()) return std::nullopt;
  return rate;
}

template <typename Apply>
R AtJoinedRate(RoutineCall& call, Apply apply) {
  std::optional<core::Decimal> rate = JoinedRate(call.Argument(1));
  if (call.Argument(0).IsNull() || !rate) return SqlValue::Null();
  return SqlValue::Number(apply(call.Argument(0).AsDecimal(), *rate));
}

const char* kPostgresTimesRate = R"sql(
CREATE OR REPLACE FUNCTION moneytimesrate(numeric, double precision) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT round(round($1 * nullif(round($2::numeric, 10), 0), 10), 4)
$$)sql";

const char* kPostgresByRate = R"sql(
CREATE OR REPLACE FUNCTION moneybyrate(numeric, double precision) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT round(round($1::numeric(40, 20) / nullif(round($2::numeric, 10), 0), 10), 4)
$$)sql";

const RoutineRegistration kTimesRate({
    .name = "MoneyTimesRate",
    .parameters = {"Amount", "Rate"},
    .body = [](RoutineCall& call) { return AtJoinedRate(call, &Money::TimesRate); },
    .callableInSql = true,
    .postgresFunctions = {kPostgresTimesRate},
});

const RoutineRegistration kByRate({
    .name = "MoneyByRate",
    .parameters = {"Amount", "Rate"},
    .body = [](RoutineCall& call) { return AtJoinedRate(call, &Money::ByRate); },
    .callableInSql = true,
    .postgresFunctions = {kPostgresByRate},
});

}  // namespace
}  // namespace server
