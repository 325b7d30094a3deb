#include "server/Database.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "server/drivers/PostgresConnection.h"
#include "server/drivers/SqliteConnection.h"
#include "server/routines/RoutineRegistry.h"
#include "server/schema/LineTriggers.h"

namespace server {
namespace {

struct Configuration {
  DatabaseTarget target;
  Database::Initializer initializer;
  uint64_t generation = 0;
  std::mutex initializing;
  std::atomic<bool> initialized{false};
};

std::mutex configurationMutex;
std::shared_ptr<Configuration> current;
std::atomic<uint64_t> generation{0};

struct ThreadConnection {
  std::shared_ptr<Configuration> configuration;
  std::unique_ptr<Connection> connection;
};

ThreadConnection& ThisThread() {
  thread_local ThreadConnection local;
  return local;
}

}  // namespace

void Database::Configure(DatabaseTarget target, Initializer initializer) {
  auto configuration = std::make_shared<Configuration>();
  configuration->target = std::move(target);
  configuration->initializer = std::move(initializer);
  std::lock_guard lock(configurationMutex);
  configuration->generation = generation.load() + 1;
  current = configuration;
  generation.store(configuration->generation, std::memory_order_release);
}

void Database::Reset() {
  {
    std::lock_guard lock(configurationMutex);
    current.reset();
    generation.fetch_add(1, std::memory_order_release);
  }
  CloseThisThread();
}

std::optional<DatabaseTarget> Database::Target() {
  std::lock_guard lock(configurationMutex);
  if (!current) return std::nullopt;
  return current->target;
}

core::Result<std::unique_ptr<Connection>> Database::Connect(const DatabaseTarget& target) {
  auto connection = target.engine == Engine::SQLite
                        ? SqliteConnection::Open(target.location, target.lockWait)
                        : PostgresConnection::Open(target.location, target.schema, target.lockWait);
  if (!connection) return connection;
  Status installed = RoutineRegistry::InstallFunctions(**connection);
  if (!installed) {
    return core::Result<std::unique_ptr<Connection>>::Failure(installed.Message());
  }
  (*connection)->SetCatchUp(LineTotalsCatchUp(target.engine));
  return connection;
}

core::Result<Connection*> Database::Open() {
  using R = core::Result<Connection*>;
  ThreadConnection& local = ThisThread();
  if (local.connection && local.configuration &&
      local.configuration->generation == generation.load(std::memory_order_acquire) &&
      local.configuration->initialized.load(std::memory_order_acquire)) {
    return R(local.connection.get());
  }
  std::shared_ptr<Configuration> configuration;
  {
    std::lock_guard lock(configurationMutex);
    configuration = current;
  }
  if (!configuration) return R::Failure("no database has been configured");
  if (local.configuration != configuration || !local.connection) {
    local.connection.reset();
    local.configuration.reset();
    auto opened = Connect(configuration->target);
    if (!opened) return R::Failure(opened.Error());
    local.connection = std::move(opened).Value();
    local.configuration = configuration;
  }
  if (!configuration->initialized.load(std::memory_order_acquire)) {
    std::lock_guard lock(configuration->initializing);
    if (!configuration->initialized.load()) {
      if (configuration->initializer) {
        Status status = configuration->initializer(*local.connection);
        if (!status) return R::Failure(status.Message());
      }
      configuration->initialized.store(true, std::memory_order_release);
    }
  }
  return R(local.connection.get());
}

void Database::CloseThisThread() {
  ThreadConnection& local = ThisThread();
  local.connection.reset();
  local.configuration.reset();
}

}  // namespace server
