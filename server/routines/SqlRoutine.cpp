#include "server/routines/SqlRoutine.h"

#include <cctype>
#include <memory>
#include <stdexcept>

#include "platform/core/Text.h"
#include "server/drivers/PostgresConnection.h"
#include "server/routines/SqlText.h"

namespace server {
namespace {

// The query with each $n outside string literals replaced by `mark(n)`.
template <typename Mark>
std::string ReplaceParameters(const std::string& query, Mark mark) {
  std::string out;
  bool quoted = false;
  for (size_t i = 0; i < query.size(); ++i) {
    char c = query[i];
    if (c == '\'') quoted = !quoted;
    if (!quoted && c == '$' && i + 1 < query.size() &&
        std::isdigit(static_cast<unsigned char>(query[i + 1]))) {
      size_t end = i + 1;
      while (end < query.size() && std::isdigit(static_cast<unsigned char>(query[end]))) ++end;
      out += mark(std::stoi(query.substr(i + 1, end - i - 1)));
      i = end - 1;
      continue;
    }
    out += c;
  }
  return out;
}

}  // namespace

RoutineDefinition SqlRoutine(SqlRoutineDeclaration declaration) {
  if (declaration.parameters.size() != declaration.postgresTypes.size())
    throw std::logic_error(declaration.name + ": a PostgreSQL type for each parameter");
  // The query for a call: '?' marks, with the argument each one takes.
  auto order = std::make_shared<std::vector<int>>();
  std::string marked = ReplaceParameters(declaration.query, [&](int n) {
    order->push_back(n - 1);
    return std::string("?");
  });
  auto call = std::make_shared<SqlText>(marked);
  RoutineDefinition definition;
  definition.name = declaration.name;
  definition.parameters = declaration.parameters;
  definition.callableInSql = true;
  definition.body = [call, order](RoutineCall& routine) -> core::Result<SqlValue> {
    Connection& db = routine.connection;
    std::vector<SqlValue> values;
    for (int index : *order) values.push_back(routine.Argument(static_cast<size_t>(index)));
    auto found = db.Query(call->For(db), values);
    if (!found) return core::Result<SqlValue>::Failure(found.Error());
    if (found->rows.empty() || found->rows[0].empty()) return SqlValue::Null();
    return found->rows[0][0];
  };
  // PostgreSQL's own function, its names spelled as PostgreSQL spells them.
  std::string types;
  for (size_t i = 0; i < declaration.postgresTypes.size(); ++i)
    types += (i ? ", " : "") + declaration.postgresTypes[i];
  std::string spelled = SqlText::SpellWith(declaration.query, &PostgresConnection::Quote);
  // PL/pgSQL, whose body meets the tables only when it runs, so that the function can be
  // made before them.
  definition.postgresFunctions = {"CREATE OR REPLACE FUNCTION " + core::Lower(declaration.name) + "(" +
                                  types + ") RETURNS " + declaration.returns +
                                  " LANGUAGE plpgsql STABLE AS $$ BEGIN RETURN (" + spelled +
                                  "); END $$"};
  return definition;
}

}  // namespace server
