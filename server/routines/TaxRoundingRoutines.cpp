// The tax rounding functions of the change of an adjustment's amount: ceiling2(x, p) and
// floor2(x, p) give x rounded up or down to p decimal places, p negative for tens,
// hundreds and so on ("select DBA.ceiling2(T*0.1000,-floor(log10(...)))"). Exact on both
// engines: on SQLite, whose arithmetic is floating point, the argument is read as the
// decimal it stands for before it is rounded; PostgreSQL's numeric arithmetic is exact.

#include <algorithm>

#include "server/routines/RoutineRegistry.h"

namespace server {
namespace {

constexpr long long kMostPlaces = core::Decimal::kScale;
constexpr long long kFewestPlaces = -(core::Decimal::kIntegerDigits - 1);

// x to p places: toward the direction given (+1 up, -1 down).
core::Result<SqlValue> RoundToPlaces(RoutineCall& call, int direction) {
  using R = core::Result<SqlValue>;
  if (call.Argument(0).IsNull() || call.Argument(1).IsNull()) return R(SqlValue::Null());
  core::Decimal x = call.Argument(0).AsDecimal();
  long long places =
      std::clamp(call.Argument(1).AsDecimal().ToInteger(), kFewestPlaces, kMostPlaces);
  core::Decimal unit(1);
  for (long long p = places; p > 0; --p) unit /= core::Decimal(10);
  for (long long p = places; p < 0; ++p) unit *= core::Decimal(10);
  core::Decimal units = x;
  units /= unit;
  core::Decimal whole = units.Truncate(0);
  if (direction > 0 && whole < units) whole += core::Decimal(1);
  if (direction < 0 && whole > units) whole -= core::Decimal(1);
  whole *= unit;
  return R(SqlValue::Number(whole));
}

core::Result<SqlValue> Ceiling2(RoutineCall& call) { return RoundToPlaces(call, 1); }
core::Result<SqlValue> Floor2(RoutineCall& call) { return RoundToPlaces(call, -1); }

// The places may come as any number (floor(log10(...)) gives a floating one); they count
// as whole places. The places come from the text of a setting (GetConfig answers text),
// which PostgreSQL's log10 does not take as it stands: its text is read as the number.
const char* kPostgresLog10OfText = R"sql(
CREATE OR REPLACE FUNCTION log10(text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT log10(nullif(trim($1), '')::numeric) $$)sql";

const char* kPostgresCeiling2 = R"sql(
CREATE OR REPLACE FUNCTION ceiling2(numeric, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
SELECT round(ceiling($1 * power(10::numeric, trunc($2))) / power(10::numeric, trunc($2)),
             greatest(trunc($2), 0)::integer) $$)sql";

const char* kPostgresFloor2 = R"sql(
CREATE OR REPLACE FUNCTION floor2(numeric, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
SELECT round(floor($1 * power(10::numeric, trunc($2))) / power(10::numeric, trunc($2)),
             greatest(trunc($2), 0)::integer) $$)sql";

const RoutineRegistration kCeiling2({
    .name = "ceiling2",
    .parameters = {"Amount", "Places"},
    .body = &Ceiling2,
    .callableInSql = true,
    .postgresFunctions = {kPostgresLog10OfText, kPostgresCeiling2},
});

const RoutineRegistration kFloor2({
    .name = "floor2",
    .parameters = {"Amount", "Places"},
    .body = &Floor2,
    .callableInSql = true,
    .postgresFunctions = {kPostgresFloor2},
});

}  // namespace
}  // namespace server
