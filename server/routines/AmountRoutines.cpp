// Exact arithmetic on amounts for SQL text that must keep them exact, such as the
// triggers that keep a header's totals from its lines: AmountMove(amount, added, removed)
// is amount + added - removed, added as decimals. On SQLite, where arithmetic in SQL is
// floating point, it gives the exact decimal text a decimal column keeps; PostgreSQL's
// numeric arithmetic is exact already and has the same function in the schema.

#include "server/routines/RoutineRegistry.h"

namespace server {
namespace {

core::Result<SqlValue> AmountMove(RoutineCall& call) {
  core::Decimal moved =
      call.Argument(0).AsDecimal() + call.Argument(1).AsDecimal() - call.Argument(2).AsDecimal();
  return SqlValue::Text(moved.ToString());
}

const char* kPostgresAmountMove = R"sql(
CREATE OR REPLACE FUNCTION amountmove(numeric, numeric, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce($1, 0) + coalesce($2, 0) - coalesce($3, 0) $$)sql";

const RoutineRegistration kAmountMove({
    .name = "AmountMove",
    .parameters = {"Amount", "Added", "Removed"},
    .body = &AmountMove,
    .callableInSql = true,
    .postgresFunctions = {kPostgresAmountMove},
});

}  // namespace
}  // namespace server
