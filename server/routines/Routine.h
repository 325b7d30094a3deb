#pragma once
// A stored procedure or function of the database owner DBA, written in C++: its name as
// the module's SQL text calls it, its parameters (the last ones may be left out), its
// body, what it gives back (nothing, one value or one row of named values), and whether
// SQL text may also call it inside larger statements. Plain value types.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "server/drivers/Connection.h"
#include "server/drivers/QueryResult.h"
#include "server/drivers/SqlValue.h"

namespace server {

// What a routine's body receives: the caller's connection (inside the routine's
// transaction) and the argument values in the order of its parameters; trailing optional
// ones the caller left out are not there.
struct RoutineCall {
  Connection& connection;
  std::span<const SqlValue> arguments;

  bool Given(size_t index) const { return index < arguments.size(); }
  // A null value for an optional argument the caller left out.
  const SqlValue& Argument(size_t index) const {
    static const SqlValue kLeftOut;
    return Given(index) ? arguments[index] : kLeftOut;
  }
};

// A procedure gives a null value; a function gives its result. A failure rolls the
// routine's work back and reaches the module as error 90 with the failure's text.
using RoutineBody = std::function<core::Result<SqlValue>(RoutineCall& call)>;
// A routine that gives one row: its values in the order of resultColumns.
using RoutineRowBody = std::function<core::Result<SqlRow>(RoutineCall& call)>;

struct RoutineDefinition {
  std::string name = {};                     // "GetConfig", "RPCopyRPTrTypeUsers"
  std::vector<std::string> parameters = {};  // in order, each required
  // Parameters after those, which a caller may leave out from the end.
  std::vector<std::string> optionalParameters = {};
  RoutineBody body = {};
  // Instead of body: a routine whose result is one row (a query of it reads the row).
  RoutineRowBody rowBody = {};
  std::vector<std::string> resultColumns = {};
  // Also callable inside larger SQL text ("... where GetConfig('x','G','G',0)=1"): an
  // application function on SQLite, and on PostgreSQL the SQL functions these texts
  // create in the schema (CREATE OR REPLACE FUNCTION ..., parameters as $1 ...).
  bool callableInSql = false;
  std::vector<std::string> postgresFunctions = {};
  // A routine that never waits for another user's work: while another transaction holds
  // the database's write lock (SQLite) or a row the routine locks (PostgreSQL), the call
  // gives this value at once, having changed nothing.
  std::optional<SqlValue> whenBusy = {};
};

// An aggregate function of SQL text ("dba_list(x)"): its running state on SQLite, and the
// texts that create it on PostgreSQL (CREATE OR REPLACE AGGREGATE ...).
struct AggregateDefinition {
  std::string name = {};
  int argumentCount = 1;
  AggregateFactory start = {};
  std::vector<std::string> postgresDefinitions = {};
};

// A guard of a table: a trigger that runs in the writing statement whatever path writes
// (file manager, pass-through, routine), made for the connection's engine.
struct GuardDefinition {
  std::function<TriggerDefinition(const Connection& connection)> trigger = {};
};

// One piece of work a guard queued for the end of the writing transaction.
struct FollowUp {
  std::string kind;  // the kind of work, as its definition names it
  std::string siteID;
  long long sys = 0;
  long long target = 0;  // the kind's own argument
};

// What does the queued work of one kind; a failure fails the writing transaction.
struct FollowUpDefinition {
  std::string kind = {};
  std::function<Status(Connection& connection, const FollowUp& work)> body = {};
  // Where doing several at once saves work: does the works of the kind queued one after
  // another, in their order, as `body` would one by one. Without it `body` does each.
  std::function<Status(Connection& connection, std::span<const FollowUp> works)> bodyForAll = {};
};

}  // namespace server
