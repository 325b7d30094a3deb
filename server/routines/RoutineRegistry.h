#pragma once
// The database's routines by name, its aggregate functions, the guards of its tables and
// the work guards leave for the end of a transaction. Each family registers its own at
// start-up (RoutineRegistration and its kin); a call through the pass-through reaches the
// routines here and runs in one transaction on the caller's connection. Thread-safe.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "server/drivers/Connection.h"
#include "server/drivers/QueryResult.h"
#include "server/routines/Routine.h"

namespace server {

class RoutineRegistry {
 public:
  static void Register(RoutineDefinition definition);
  static void RegisterAggregate(AggregateDefinition definition);
  static void RegisterGuard(GuardDefinition definition);
  static void RegisterFollowUp(FollowUpDefinition definition);
  // Names are compared without regard to case, as the database compares them.
  static const RoutineDefinition* Find(std::string_view name);
  static std::vector<const RoutineDefinition*> All();

  // Runs the routine with the arguments in one transaction (a savepoint when a
  // transaction is already open): committed when the body succeeds, rolled back when it
  // fails. Gives one row: the function's value under the routine's name, or the row of a
  // routine that gives one. An unknown name, too few or too many arguments are failures.
  static core::Result<QueryResult> Call(Connection& connection, std::string_view name,
                                        std::span<const SqlValue> arguments);

  // Makes the routines and aggregates that SQL text may call inside statements callable
  // on a new connection (SQLite), and has the connection run the queued follow-ups.
  static Status InstallFunctions(Connection& connection);
  // The CREATE FUNCTION and CREATE AGGREGATE texts of those for a PostgreSQL schema.
  static std::vector<std::string> PostgresFunctions();
  // The statements that make the follow-up queue and every guard on the connection's
  // engine, for the schema bootstrap, after the tables.
  static std::vector<std::string> GuardTexts(const Connection& connection);

  // The follow-up queue: a guard's statement that queues work of a kind for the row
  // (SiteID and Sys expressions, a target expression), only when `condition` holds, and
  // notes it on the writing connection. `once` queues the work at most once per row.
  static std::string QueueFollowUp(const Connection& connection, std::string_view kind,
                                   const std::string& siteID, const std::string& sys,
                                   const std::string& target, const std::string& condition,
                                   bool once);
  // Does the queued work in the order queued, again until nothing is left; the first
  // failure stops it (the transaction then fails with it).
  static Status RunFollowUps(Connection& connection);
};

// Registers a routine while the program starts: a namespace-scope object per routine.
struct RoutineRegistration {
  explicit RoutineRegistration(RoutineDefinition definition) {
    RoutineRegistry::Register(std::move(definition));
  }
};

struct AggregateRegistration {
  explicit AggregateRegistration(AggregateDefinition definition) {
    RoutineRegistry::RegisterAggregate(std::move(definition));
  }
};

struct GuardRegistration {
  explicit GuardRegistration(GuardDefinition definition) {
    RoutineRegistry::RegisterGuard(std::move(definition));
  }
};

struct FollowUpRegistration {
  explicit FollowUpRegistration(FollowUpDefinition definition) {
    RoutineRegistry::RegisterFollowUp(std::move(definition));
  }
};

}  // namespace server
