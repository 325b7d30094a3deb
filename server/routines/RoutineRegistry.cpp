#include "server/routines/RoutineRegistry.h"

#include <map>
#include <memory>
#include <mutex>

#include "platform/core/Text.h"
#include "server/drivers/Transaction.h"

namespace server {
namespace {

struct Registry {
  std::mutex mutex;
  // By upper-case name; definitions never move once registered.
  std::map<std::string, std::unique_ptr<RoutineDefinition>> routines;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

core::Result<SqlValue> CheckedCall(const RoutineDefinition& routine, Connection& connection,
                                   std::span<const SqlValue> arguments) {
  if (arguments.size() != routine.parameters.size()) {
    return core::Result<SqlValue>::Failure("wrong number of arguments to " + routine.name + ": " +
                                           std::to_string(arguments.size()) + " given, " +
                                           std::to_string(routine.parameters.size()) + " expected");
  }
  RoutineCall call{connection, arguments};
  return routine.body(call);
}

}  // namespace

void RoutineRegistry::Register(RoutineDefinition definition) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  std::string key = core::Upper(definition.name);
  registry.routines[key] = std::make_unique<RoutineDefinition>(std::move(definition));
}

const RoutineDefinition* RoutineRegistry::Find(std::string_view name) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto found = registry.routines.find(core::Upper(name));
  return found == registry.routines.end() ? nullptr : found->second.get();
}

std::vector<const RoutineDefinition*> RoutineRegistry::All() {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  std::vector<const RoutineDefinition*> all;
  for (const auto& [name, routine] : registry.routines) all.push_back(routine.get());
  return all;
}

core::Result<SqlValue> RoutineRegistry::Call(Connection& connection, std::string_view name,
                                             std::span<const SqlValue> arguments) {
  using R = core::Result<SqlValue>;
  const RoutineDefinition* routine = Find(name);
  if (!routine) return R::Failure("Procedure '" + std::string(name) + "' not found");
  Transaction transaction(connection);
  if (!transaction.Started()) return R::Failure(transaction.Started().Message());
  R result = CheckedCall(*routine, connection, arguments);
  if (!result) return result;
  Status committed = transaction.Commit();
  if (!committed) return R::Failure(committed.Message());
  return result;
}

Status RoutineRegistry::InstallFunctions(Connection& connection) {
  for (const RoutineDefinition* routine : All()) {
    if (!routine->callableInSql) continue;
    Connection* on = &connection;
    Status status =
        connection.InstallFunction(routine->name, static_cast<int>(routine->parameters.size()),
                                   [routine, on](std::span<const SqlValue> arguments) {
                                     return CheckedCall(*routine, *on, arguments);
                                   });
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
  return texts;
}

}  // namespace server
