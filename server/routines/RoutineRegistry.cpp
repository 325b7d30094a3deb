/*
 * Holds the process-wide registry of routines, aggregates, guards and follow-ups, and runs what is
 * in it. Call finds a routine and runs its body in a transaction; InstallFunctions makes routines
 * usable inside SQL text and gives the connection RunFollowUps as its runner. Guards become
 * trigger texts, and those built with QueueFollowUp insert rows into the queue table, which
 * RunFollowUps empties. The registry's mutex is held only for lookups and copying, while bodies
 * and driver calls run outside it.
 */
#include "server/routines/RoutineRegistry.h"

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/core/Text.h"
#include "server/drivers/LockWait.h"
#include "server/drivers/Transaction.h"

namespace server {
namespace {

// The table the guards queue their follow-ups in. Rows live only inside the transaction
// that queued them: its outermost commit does the work and removes them.
constexpr std::string_view kQueue = "TorvaFollowUp";
// A follow-up that keeps queueing more would never end.
constexpr int kFollowUpRounds = 100;

// The mutex covers all four containers. Routines and aggregates sit behind unique_ptr because Find
// and All hand out plain pointers that are used after the lock is released.
struct Registry {
  std::mutex mutex;
  // By upper-case name; definitions never move once registered.
  std::map<std::string, std::unique_ptr<RoutineDefinition>> routines;
  std::map<std::string, std::unique_ptr<AggregateDefinition>> aggregates;
  std::vector<GuardDefinition> guards;
  // Keyed by the kind exactly as written, with no upper-casing, so a queued kind must match its
  // registration letter for letter.
  std::map<std::string, FollowUpDefinition> followUps;
};

// Built on first use, so registrations made by namespace-scope objects in other source files find
// it ready whatever order those objects are initialised in.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// Opens no transaction itself: Call and CallWithoutWaiting do so around it, and a function inside
// SQL text runs within the statement that uses it. With one required and two optional parameters
// it accepts 1 to 3 arguments.
core::Result<QueryResult> CheckedCall(const RoutineDefinition& routine, Connection& connection,
                                      std::span<const SqlValue> arguments) {
  using R = core::Result<QueryResult>;
  size_t required = routine.parameters.size();
  size_t most = required + routine.optionalParameters.size();
  if (arguments.size() < required || arguments.size() > most) {
    std::string expected = std::to_string(required);
    if (most > required) expected += " to " + std::to_string(most);
    return R::Failure("wrong number of arguments to " + routine.name + ": " +
                      std::to_string(arguments.size()) + " given, " + expected + " expected");
  }
  RoutineCall call{connection, arguments};
  QueryResult result;
  // A row body takes precedence; body is not looked at when both are set.
  if (routine.rowBody) {
    auto row = routine.rowBody(call);
    if (!row) return R::Failure(row.Error());
    if (row->size() != routine.resultColumns.size()) {
      return R::Failure(routine.name + " gave " + std::to_string(row->size()) + " values for " +
                        std::to_string(routine.resultColumns.size()) + " columns");
    }
    result.columns = routine.resultColumns;
    result.rows.push_back(std::move(row).Value());
    return R(std::move(result));
  }
  auto value = routine.body(call);
  if (!value) return R::Failure(value.Error());
  // A single value is given as one row with one column named after the routine, a procedure's null
  // included, so the functions InstallFunctions sets up can read rows[0][0].
  result.columns = {routine.name};
  result.rows.push_back({std::move(value).Value()});
  return R(std::move(result));
}

// Makes an SQL literal by doubling quotes: it's becomes 'it''s'. Needed where the text goes into a
// trigger, which takes no bound parameters.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') quoted += '\'';
    quoted += c;
  }
  return quoted + "'";
}

// IF NOT EXISTS lets the text run again on a database that has the table, but a changed column
// list does not reach a table that already exists.
std::string QueueTableText(const Connection& db) {
  using K = TableColumn::Kind;
  std::string text = "CREATE TABLE IF NOT EXISTS " + db.QuoteIdentifier(kQueue) + " (";
  const TableColumn columns[] = {{"Seq", K::Integer},
                                 {"Kind", K::Text, 20},
                                 {"SiteID", K::Text, 10},
                                 {"Sys", K::Integer},
                                 {"Target", K::Integer},
                                 {"Noted", K::Integer}};
  bool first = true;
  for (const TableColumn& column : columns) {
    text += (first ? "" : ", ") + db.ColumnDefinition(column);
    first = false;
  }
  return text + ")";
}

}  // namespace

void RoutineRegistry::Register(RoutineDefinition definition) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  // Taken before the definition is moved from in the next statement. Registering the same name
  // again, in any letter case, replaces and destroys the earlier definition, which ends pointers
  // to it.
  std::string key = core::Upper(definition.name);
  registry.routines[key] = std::make_unique<RoutineDefinition>(std::move(definition));
}

void RoutineRegistry::RegisterAggregate(AggregateDefinition definition) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  std::string key = core::Upper(definition.name);
  registry.aggregates[key] = std::make_unique<AggregateDefinition>(std::move(definition));
}

void RoutineRegistry::RegisterGuard(GuardDefinition definition) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.guards.push_back(std::move(definition));
}

void RoutineRegistry::RegisterFollowUp(FollowUpDefinition definition) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  std::string key = definition.kind;
  registry.followUps[key] = std::move(definition);
}

const RoutineDefinition* RoutineRegistry::Find(std::string_view name) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto found = registry.routines.find(core::Upper(name));
  return found == registry.routines.end() ? nullptr : found->second.get();
}

// A snapshot in the order of the upper-case names, so that callers can loop over it without
// holding the mutex.
std::vector<const RoutineDefinition*> RoutineRegistry::All() {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  std::vector<const RoutineDefinition*> all;
  for (const auto& [name, routine] : registry.routines) all.push_back(routine.get());
  return all;
}

// A routine that gives its busy value instead of waiting: the lock wait is made short for
// the call (the transaction's start on SQLite, each locked row on PostgreSQL) and restored
// afterwards; a call that ran into another transaction's lock is rolled back and answers
// the busy value. Short, not none: a lock held for a moment by a transaction that is just
// ending (a trigger's, a counter's) is waited for rather than taken for another user's run.
static core::Result<QueryResult> CallWithoutWaiting(const RoutineDefinition& routine,
                                             Connection& connection,
                                             std::span<const SqlValue> arguments) {
  using R = core::Result<QueryResult>;
  // Declared before the transaction and therefore destroyed after it: the short wait still holds
  // while the transaction ends, and every return path puts the former wait back.
  struct WaitRestored {
    Connection& connection;
    std::chrono::milliseconds before;
    ~WaitRestored() { connection.SetLockWait(before); }
  } restored{connection, connection.SetLockWait(std::chrono::seconds(2))};
  auto busy = [&routine] {
    QueryResult answer;
    answer.columns = {routine.name};
    answer.rows = {{*routine.whenBusy}};
    return R(std::move(answer));
  };
  Transaction transaction(connection);
  if (!transaction.Started()) {
    if (transaction.Started().Message() == kLockWaitOver) return busy();
    return R::Failure(transaction.Started().Message());
  }
  R result = CheckedCall(routine, connection, arguments);
  if (!result) {
    // Recognised by the exact message, so a routine with a busy value must pass this error on
    // unchanged; with words added around it, it counts as an ordinary failure.
    if (result.Error() == kLockWaitOver) {
      transaction.Rollback();
      return busy();
    }
    return result;
  }
  Status committed = transaction.Commit();
  if (!committed) return R::Failure(committed.Message());
  return result;
}

core::Result<QueryResult> RoutineRegistry::Call(Connection& connection, std::string_view name,
                                                std::span<const SqlValue> arguments) {
  using R = core::Result<QueryResult>;
  const RoutineDefinition* routine = Find(name);
  if (!routine) return R::Failure("Procedure '" + std::string(name) + "' not found");
  // The settings the call's work reads, its follow-ups' too, are read once until the
  // outermost call ends.
  struct SettingsKept {
    // Only the call that started the keeping drops the settings, so a nested call leaves them to
    // the outer one. Being declared before the transaction, this outlives the commit and the
    // follow-ups that run in it.
    Connection& connection;
    bool started;
    ~SettingsKept() {
      if (started) connection.DropCallSettings();
    }
  } kept{connection, connection.KeepCallSettings()};
  if (routine->whenBusy) return CallWithoutWaiting(*routine, connection, arguments);
  Transaction transaction(connection);
  if (!transaction.Started()) return R::Failure(transaction.Started().Message());
  R result = CheckedCall(*routine, connection, arguments);
  if (!result) return result;
  // The result is held back until the commit succeeds, since a follow-up failing there undoes the
  // routine's work as well.
  Status committed = transaction.Commit();
  if (!committed) return R::Failure(committed.Message());
  return result;
}

Status RoutineRegistry::InstallFunctions(Connection& connection) {
  connection.SetFollowUpRunner(&RoutineRegistry::RunFollowUps);
  for (const RoutineDefinition* routine : All()) {
    if (!routine->callableInSql) continue;
    Connection* on = &connection;
    // Only the required parameters count towards the number of arguments, so SQL text cannot pass
    // optional ones. The function keeps plain pointers to the routine and the connection, and both
    // must outlive it.
    Status status = connection.InstallFunction(
        routine->name, static_cast<int>(routine->parameters.size()),
        [routine, on](std::span<const SqlValue> arguments) -> core::Result<SqlValue> {
          auto result = CheckedCall(*routine, *on, arguments);
          if (!result) return core::Result<SqlValue>::Failure(result.Error());
          return core::Result<SqlValue>(result->rows[0][0]);
        });
    if (!status) return status;
  }
  std::vector<const AggregateDefinition*> aggregates;
  {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    for (const auto& [name, aggregate] : registry.aggregates) aggregates.push_back(aggregate.get());
  }
  for (const AggregateDefinition* aggregate : aggregates) {
    Status status =
        connection.InstallAggregate(aggregate->name, aggregate->argumentCount, aggregate->start);
    if (!status) return status;
  }
  return Status::Ok();
}

std::vector<std::string> RoutineRegistry::PostgresFunctions() {
  std::vector<std::string> texts;
  for (const RoutineDefinition* routine : All()) {
    if (!routine->callableInSql) continue;
    texts.insert(texts.end(), routine->postgresFunctions.begin(), routine->postgresFunctions.end());
  }
  // Locked only after All has returned: All takes the same mutex, which one thread cannot lock
  // twice.
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  for (const auto& [name, aggregate] : registry.aggregates) {
    texts.insert(texts.end(), aggregate->postgresDefinitions.begin(),
                 aggregate->postgresDefinitions.end());
  }
  return texts;
}

std::vector<std::string> RoutineRegistry::GuardTexts(const Connection& connection) {
  std::vector<std::string> texts = connection.TriggerSupportTexts();
  // The queue table comes ahead of the triggers in the list because their statements insert into
  // it.
  texts.push_back(QueueTableText(connection));
  std::vector<GuardDefinition> guards;
  {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Copied so that the trigger makers run without the mutex and may themselves call registry
    // methods that lock it.
    guards = registry.guards;
  }
  for (const GuardDefinition& guard : guards) {
    std::vector<std::string> trigger = connection.TriggerTexts(guard.trigger(connection));
    texts.insert(texts.end(), trigger.begin(), trigger.end());
  }
  return texts;
}

// Builds the text of an INSERT that adds one row when the condition holds and none otherwise. Only
// kind is quoted as a literal; siteID, sys and target are SQL expressions put in as they are, such
// as NEW.{SiteID}. The new Seq is the highest present plus one: 1 in an empty queue, 8 after 7.
std::string RoutineRegistry::QueueFollowUp(const Connection& db, std::string_view kind,
                                           const std::string& siteID, const std::string& sys,
                                           const std::string& target,
                                           const std::string& condition, bool once) {
  std::string queue = db.QuoteIdentifier(kQueue);
  std::string seq = db.QuoteIdentifier("Seq");
  std::string where = condition;
  // The target is not compared, so a second row with the same kind, site and Sys is left out even
  // if its target differs. AND binds tighter than OR, so a condition with an OR at its top level
  // must come in parentheses.
  if (once) {
    where += " AND NOT EXISTS (SELECT 1 FROM " + queue + " q WHERE q." +
             db.QuoteIdentifier("Kind") + " = " + Quoted(kind) + " AND q." +
             db.QuoteIdentifier("SiteID") + " = " + siteID + " AND q." +
             db.QuoteIdentifier("Sys") + " = " + sys + ")";
  }
  return "INSERT INTO " + queue + " (" + seq + ", " + db.QuoteIdentifier("Kind") + ", " +
         db.QuoteIdentifier("SiteID") + ", " + db.QuoteIdentifier("Sys") + ", " +
         db.QuoteIdentifier("Target") + ", " + db.QuoteIdentifier("Noted") +
         ") SELECT coalesce((SELECT max(" + seq + ") FROM " + queue + "), 0) + 1, " +
         Quoted(kind) + ", " + siteID + ", " + sys + ", " + target + ", " + db.FollowUpSignal() +
         " WHERE " + where;
}

// Works in rounds until the queue is found empty. A chain that needs 99 rounds ends well, as the
// hundredth finds nothing; one that still has work in the hundredth fails, and the writing
// transaction with it.
Status RoutineRegistry::RunFollowUps(Connection& db) {
  std::string queue = db.QuoteIdentifier(kQueue);
  std::string seq = db.QuoteIdentifier("Seq");
  for (int round = 0; round < kFollowUpRounds; ++round) {
    auto queued = db.Query("SELECT " + seq + ", " + db.QuoteIdentifier("Kind") + ", " +
                           db.QuoteIdentifier("SiteID") + ", " + db.QuoteIdentifier("Sys") + ", " +
                           db.QuoteIdentifier("Target") + " FROM " + queue + " ORDER BY " + seq);
    if (!queued) return Status::Failure(queued.Error());
    if (queued->rows.empty()) return Status::Ok();
    // Taken off the queue first, so that what the work queues in turn waits for the next
    // round.
    std::vector<SqlValue> last{queued->rows.back()[0]};
    if (Status s = db.Execute("DELETE FROM " + queue + " WHERE " + seq + " <= ?", last); !s)
      return s;
    std::vector<FollowUp> works;
    for (const SqlRow& row : queued->rows) {
      // The kind is trimmed because it must equal its key in the registry exactly.
      works.push_back({std::string(core::Trim(row[1].AsText())),
                       std::string(core::Clip(row[2].AsText())), row[3].AsInteger(),
                       row[4].AsInteger()});
    }
    // The works of one kind queued one after another go together to a definition that
    // does several at once.
    for (size_t first = 0; first < works.size();) {
      // Only neighbours are grouped, which keeps the queue's order: kinds A, A, B, A give the runs
      // A A, then B, then A.
      size_t end = first + 1;
      while (end < works.size() && works[end].kind == works[first].kind) ++end;
      FollowUpDefinition definition;
      {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        auto found = registry.followUps.find(works[first].kind);
        if (found == registry.followUps.end()) {
          return Status::Failure("no follow-up of the kind " + works[first].kind + " is known");
        }
        // Copied out so that the body runs without the mutex; a body that calls a routine by name
        // would otherwise block on it in Find.
        definition = found->second;
      }
      std::span<const FollowUp> run(works.data() + first, end - first);
      if (definition.bodyForAll) {
        // The first failure ends everything: later works do not run, although their rows are
        // already off the queue, and it is the failing transaction that undoes both.
        if (Status s = definition.bodyForAll(db, run); !s) return s;
      } else {
        for (const FollowUp& work : run) {
          if (Status s = definition.body(db, work); !s) return s;
        }
      }
      first = end;
    }
  }
  return Status::Failure("the follow-ups of the transaction keep queueing more work");
}

}  // namespace server
