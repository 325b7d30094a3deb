#pragma once
// A function of the database written as one SQL query over its parameters, so that its
// rule is written once: the same text answers a call through the registry on either
// engine (each $n bound as the n-th argument), is an application function of SQLite,
// and is the PostgreSQL function SQL text calls inside larger statements (a filter that
// tests it per row). Names are in braces as SqlText writes them. Stateless; thread-safe.

#include <string>
#include <vector>

#include "server/routines/Routine.h"

namespace server {

struct SqlRoutineDeclaration {
  std::string name;                         // "PX_AllowedToApprove"
  std::vector<std::string> parameters;      // names, in order
  std::vector<std::string> postgresTypes;   // of the parameters: "text", "integer" ...
  std::string returns = "integer";          // the PostgreSQL type of the result
  std::string query;                        // "SELECT ... $1 ... $2"
};

RoutineDefinition SqlRoutine(SqlRoutineDeclaration declaration);

}  // namespace server
