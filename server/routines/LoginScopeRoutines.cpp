// The routines that tell what a login may see: IN_CheckSiteEntity(site, entity, login)
// answers 1 when the login may work at the site and for the entity (a row of each in
// LoginSites and LoginEntities), else 0; IsValidLimitAdjByUser(list, login) answers 1
// when the company does not limit the adjustments' contra-account lists by user
// (LimitAdjCoaByUser 0) or the login is one of the list's users, else 0. The login comes
// as the suite holds it, padded with blanks to twelve characters; its padding does not
// count. Lists call them inside their filters, so they are also functions of the SQL
// engines.

#include <string>
#include <vector>

#include "platform/core/Text.h"
#include "server/routines/ReadConfig.h"
#include "server/routines/RoutineRegistry.h"

namespace server {
namespace {

core::Result<SqlValue> IN_CheckSiteEntity(RoutineCall& call) {
  using R = core::Result<SqlValue>;
  Connection& db = call.connection;
  if (call.Argument(0).IsNull() || call.Argument(1).IsNull() || call.Argument(2).IsNull()) {
    return R(SqlValue::Integer(0));
  }
  SqlValue login = SqlValue::Text(std::string(core::Clip(call.Argument(2).AsText())));
  std::string loginColumn = db.QuoteIdentifier("LoginID");
  auto granted = [&](const char* table, const char* column, const SqlValue& value) {
    std::vector<SqlValue> key{login, SqlValue::Text(value.AsText())};
    return db.Query("SELECT count(*) FROM " + db.QuoteIdentifier(table) + " WHERE " + loginColumn +
                        " = ? AND " + db.QuoteIdentifier(column) + " = ?",
                    key);
  };
  auto site = granted("LoginSites", "SiteID", call.Argument(0));
  if (!site) return R::Failure(site.Error());
  auto entity = granted("LoginEntities", "EntityID", call.Argument(1));
  if (!entity) return R::Failure(entity.Error());
  bool allowed = site->rows[0][0].AsInteger() > 0 && entity->rows[0][0].AsInteger() > 0;
  return R(SqlValue::Integer(allowed ? 1 : 0));
}

// PL/pgSQL, whose body is read when it first runs: a schema may create the function
// before its tables.
const char* kPostgres = R"sql(
CREATE OR REPLACE FUNCTION in_checksiteentity(text, text, text) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN CASE WHEN EXISTS (SELECT 1 FROM loginsites
                           WHERE "loginid" = rtrim($3) AND "siteid" = $1)
               AND EXISTS (SELECT 1 FROM loginentities
                           WHERE "loginid" = rtrim($3) AND "entityid" = $2)
              THEN 1 ELSE 0 END;
END
$$)sql";

const RoutineRegistration kCheckSiteEntity({
    .name = "IN_CheckSiteEntity",
    .parameters = {"SiteID", "EntityID", "LoginID"},
    .body = &IN_CheckSiteEntity,
    .callableInSql = true,
    .postgresFunctions = {kPostgres},
});

core::Result<SqlValue> IsValidLimitAdjByUser(RoutineCall& call) {
  using R = core::Result<SqlValue>;
  Connection& db = call.connection;
  auto limited = CompanyNumberSetting(db, "LimitAdjCoaByUser", 0);
  if (!limited) return R::Failure(limited.Error());
  if (*limited == 0) return R(SqlValue::Integer(1));
  if (call.Argument(0).IsNull() || call.Argument(1).IsNull()) return R(SqlValue::Integer(0));
  std::vector<SqlValue> key{SqlValue::Text(call.Argument(0).AsText()),
                            SqlValue::Text(std::string(core::Clip(call.Argument(1).AsText())))};
  auto users = db.Query("SELECT count(*) FROM " + db.QuoteIdentifier("INRP_CONTRAACCLISTUSERS") +
                            " WHERE " + db.QuoteIdentifier("ListID") + " = ? AND " +
                            db.QuoteIdentifier("LoginID") + " = ?",
                        key);
  if (!users) return R::Failure(users.Error());
  return R(SqlValue::Integer(users->rows[0][0].AsInteger() > 0 ? 1 : 0));
}

const char* kPostgresLimitAdj = R"sql(
CREATE OR REPLACE FUNCTION isvalidlimitadjbyuser(text, text) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN CASE WHEN getconfig('LimitAdjCoaByUser', 'G', 'G', 0::numeric) = 0
               OR EXISTS (SELECT 1 FROM inrp_contraacclistusers
                          WHERE "listid" = $1 AND "loginid" = rtrim($2))
              THEN 1 ELSE 0 END;
END
$$)sql";

const RoutineRegistration kLimitAdjByUser({
    .name = "IsValidLimitAdjByUser",
    .parameters = {"ListID", "LoginID"},
    .body = &IsValidLimitAdjByUser,
    .callableInSql = true,
    .postgresFunctions = {kPostgresLimitAdj},
});

}  // namespace
}  // namespace server
