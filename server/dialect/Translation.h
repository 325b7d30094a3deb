#pragma once
// The module's SQL text as the engine in use gets it: one entry per statement of the
// text, each either SQL for the engine, a call of a routine of the database, or the end
// of the work ("commit"). Plain value types.

#include <string>
#include <vector>

namespace server {

struct TranslatedStatement {
  enum class Kind { Sql, Call, Commit };

  Kind kind = Kind::Sql;
  // Sql: the text for the engine. Call of a function ("select DBA.f(...)"): the same
  // query as plain SQL, for when no routine of that name is registered (a function the
  // engine itself knows).
  std::string sql;
  // Call: the routine's name without its owner, and each argument as an expression for
  // the engine, in order.
  std::string routine;
  std::vector<std::string> arguments;
  // Call: true for "select f(...)", whose one value is the query's result; false for
  // "NoResultCall ..." and "call ...", which are run for their effect.
  bool wantsResult = false;
};

}  // namespace server
