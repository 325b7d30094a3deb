#pragma once
// The database's routines by name. Each family of routines registers its own at start-up
// (RoutineRegistration); a call through the pass-through reaches them here and runs in
// one transaction on the caller's connection. Thread-safe.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "server/drivers/Connection.h"
#include "server/routines/Routine.h"

namespace server {

class RoutineRegistry {
 public:
  static void Register(RoutineDefinition definition);
  // Names are compared without regard to case, as the database compares them.
  static const RoutineDefinition* Find(std::string_view name);
  static std::vector<const RoutineDefinition*> All();

  // Runs the routine with the arguments in one transaction (a savepoint when a
  // transaction is already open): committed when the body succeeds, rolled back when it
  // fails. An unknown name or a wrong number of arguments is a failure too.
  static core::Result<SqlValue> Call(Connection& connection, std::string_view name,
                                     std::span<const SqlValue> arguments);

  // Makes the routines that SQL text may call inside statements callable on a new
  // connection (SQLite application functions).
  static Status InstallFunctions(Connection& connection);
  // The CREATE FUNCTION texts of those routines for a PostgreSQL schema.
  static std::vector<std::string> PostgresFunctions();
};

// Registers a routine while the program starts: a namespace-scope object per routine.
struct RoutineRegistration {
  explicit RoutineRegistration(RoutineDefinition definition) {
    RoutineRegistry::Register(std::move(definition));
  }
};

}  // namespace server
