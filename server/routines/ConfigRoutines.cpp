// The configuration routines of the database: GetConfig(key, scope, scope, default)
// reads a company setting of the configuration table PXConfig. The module calls it
// inside filter texts too, so it is also a function of the SQL engines.

#include <string>

#include "platform/core/Text.h"
#include "server/routines/RoutineRegistry.h"

namespace server {
namespace {

// The stored value of the key, or the default when the key has none. A number as
// default makes the answer a number, so that "GetConfig(...,0)=1" compares numbers on
// either engine; a blank value then gives the default, a value that is no number fails.
core::Result<SqlValue> GetConfig(RoutineCall& call) {
  using R = core::Result<SqlValue>;
  Connection& db = call.connection;
  std::string sql = "SELECT " + db.QuoteIdentifier("Value") + " FROM " +
                    db.QuoteIdentifier("PXConfig") + " WHERE " + db.QuoteIdentifier("Name") +
                    " = ? AND " + db.QuoteIdentifier("Scope1") + " = ? AND " +
                    db.QuoteIdentifier("Scope2") + " = ?";
  std::vector<SqlValue> key{SqlValue::Text(call.Argument(0).AsText()),
                            SqlValue::Text(call.Argument(1).AsText()),
                            SqlValue::Text(call.Argument(2).AsText())};
  auto stored = db.Query(sql, key);
  if (!stored) return R::Failure(stored.Error());
  const SqlValue& fallback = call.Argument(3);
  if (stored->rows.empty()) return R(fallback);
  std::string value(core::Clip(stored->rows[0][0].AsText()));
  if (!fallback.IsNumber()) return R(SqlValue::Text(value));
  if (core::Trim(value).empty()) return R(fallback);
  std::optional<core::Decimal> number = core::Decimal::Parse(core::Trim(value));
  if (!number) {
    return R::Failure("configuration " + key[0].AsText() + " holds '" + value +
                      "', which is not a number");
  }
  return R(SqlValue::Number(*number));
}

// PostgreSQL keeps the same function in the schema, once for a text and once for a
// number as default; the key is compared as bpchar, so trailing blanks do not count.
const char* kPostgresText = R"sql(
CREATE OR REPLACE FUNCTION getconfig(bpchar, bpchar, bpchar, text) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT rtrim("value") FROM pxconfig
                   WHERE "name" = $1 AND "scope1" = $2 AND "scope2" = $3), $4)
$$)sql";

const char* kPostgresNumber = R"sql(
CREATE OR REPLACE FUNCTION getconfig(bpchar, bpchar, bpchar, numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT nullif(trim("value"), '')::numeric FROM pxconfig
                   WHERE "name" = $1 AND "scope1" = $2 AND "scope2" = $3), $4)
$$)sql";

const RoutineRegistration kGetConfig({
    .name = "GetConfig",
    .parameters = {"ConfigName", "Scope1", "Scope2", "DefaultValue"},
    .body = &GetConfig,
    .callableInSql = true,
    .postgresFunctions = {kPostgresText, kPostgresNumber},
});

}  // namespace
}  // namespace server
