// The configuration routines of the database: GetConfig(key, scope, scope, default)
// reads a company setting of the configuration table PXConfig. The module calls it
// inside filter texts too, so it is also a function of the SQL engines.

#include <string>

#include "platform/core/Text.h"
#include "server/routines/ReadConfig.h"
#include "server/routines/RoutineRegistry.h"

namespace server {
namespace {

core::Result<SqlValue> GetConfig(RoutineCall& call) {
  return ReadConfig(call.connection, call.Argument(0).AsText(), call.Argument(1).AsText(),
                    call.Argument(2).AsText(), call.Argument(3));
}

// PostgreSQL keeps the same function in the schema, once for a text and once for a
// number as default; the key is compared as bpchar, so trailing blanks do not count.
// They are PL/pgSQL functions, whose query is planned once per session: an SQL function
// with a subquery is never inlined and plans its query again for every statement that
// calls it, a trigger's statements too.
const char* kPostgresText = R"sql(
CREATE OR REPLACE FUNCTION getconfig(bpchar, bpchar, bpchar, text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN coalesce((SELECT rtrim("value") FROM pxconfig
                   WHERE "name" = $1 AND "scope1" = $2 AND "scope2" = $3), $4);
END
$$)sql";

const char* kPostgresNumber = R"sql(
CREATE OR REPLACE FUNCTION getconfig(bpchar, bpchar, bpchar, numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN coalesce((SELECT nullif(trim("value"), '')::numeric FROM pxconfig
                   WHERE "name" = $1 AND "scope1" = $2 AND "scope2" = $3), $4);
END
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
