#pragma once
// The process's database: configured once with a target, then each thread opens its own
// connection on first use, so threads never share a connection. The initializer (the
// schema bootstrap) runs once per target, on the first connection, before any other use.
// Thread-safe.

#include <functional>
#include <optional>

#include "platform/core/Result.h"
#include "server/DatabaseTarget.h"
#include "server/drivers/Connection.h"
#include "server/drivers/Status.h"

namespace server {

class Database {
 public:
  using Initializer = std::function<Status(Connection&)>;

  // Points every thread at the target. Connections to an earlier target are closed by
  // their threads on their next use.
  static void Configure(DatabaseTarget target, Initializer initializer = {});
  // No database any more; this thread's connection is closed.
  static void Reset();
  static std::optional<DatabaseTarget> Target();

  // This thread's connection, opened (and the database initialized) on first use. A
  // failure carries the driver's message.
  static core::Result<Connection*> Open();
  // Closes this thread's connection; the next Open opens a new one.
  static void CloseThisThread();

  // Opens a connection of its own to the target, outside the per-thread ones (for tools
  // and tests that need a second connection on one thread).
  static core::Result<std::unique_ptr<Connection>> Connect(const DatabaseTarget& target);
};

}  // namespace server
