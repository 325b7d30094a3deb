#pragma once
// The SQL pass-through: the module's SQL text, translated by the dialect layer, run on
// this thread's connection. Statements are run for their effect, queries give their rows;
// calls of the database's routines reach the routine registry and run in one transaction.
// Every failure is error 90 with the driver's (or the routine's) message. Each text sent
// is shown first to this thread's observer, so that tests and the scripted UI driver can
// see exactly what the module sent. Thread-safe; each thread has its own connection and
// observer.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "server/drivers/QueryResult.h"
#include "server/drivers/Status.h"

namespace server {

class PassThrough {
 public:
  using Observer = std::function<void(const std::string& sql)>;

  // Runs every statement of the text in order and stops at the first failure.
  static Status Execute(std::string_view sql);
  // Runs the text and gives the rows of its last statement; a call of a function gives
  // one row with the function's value.
  static core::Result<QueryResult> Query(std::string_view sql);

  // Sets this thread's observer (none when empty) and gives back the one it replaces.
  static Observer SetObserver(Observer observer);
};

}  // namespace server
