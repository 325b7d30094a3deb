#pragma once
// A stored procedure or function of the database owner DBA, written in C++: its name as
// the module's SQL text calls it, its parameters, its body, and whether SQL text may also
// call it inside larger statements. Plain value types.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "server/drivers/Connection.h"
#include "server/drivers/SqlValue.h"

namespace server {

// What a routine's body receives: the caller's connection (inside the routine's
// transaction) and the argument values in the order of its parameters.
struct RoutineCall {
  Connection& connection;
  std::span<const SqlValue> arguments;

  const SqlValue& Argument(size_t index) const { return arguments[index]; }
};

// A procedure gives a null value; a function gives its result. A failure rolls the
// routine's work back and reaches the module as error 90 with the failure's text.
using RoutineBody = std::function<core::Result<SqlValue>(RoutineCall& call)>;

struct RoutineDefinition {
  std::string name = {};                     // "GetConfig", "RPCopyRPTrTypeUsers"
  std::vector<std::string> parameters = {};  // in order
  RoutineBody body = {};
  // Also callable inside larger SQL text ("... where GetConfig('x','G','G',0)=1"): an
  // application function on SQLite, and on PostgreSQL the SQL functions these texts
  // create in the schema (CREATE OR REPLACE FUNCTION ..., parameters as $1 ...).
  bool callableInSql = false;
  std::vector<std::string> postgresFunctions = {};
};

}  // namespace server
