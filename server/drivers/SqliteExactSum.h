#pragma once
// The sum and total aggregates of the SQLite driver, which replace the engine's own on
// every connection so that a sum of amounts is exact, as on PostgreSQL: a sum of integers
// is an INTEGER as the engine's own gives it (with its "integer overflow"); a sum with
// decimal texts or REALs among its values is added as Decimals and given back by
// SetDecimalResult (total never as an INTEGER, and 0.0 over no rows). A value without an
// exact decimal (a text that is no number, a rate such as 1/15000) makes the sum the
// engine's floating-point one. Both also work as window functions. Stateless; the state
// of each running sum lives in the engine's aggregate context.

#include <sqlite3.h>

#include "server/drivers/Status.h"

namespace server {

class SqliteExactSum {
 public:
  // Registers sum(X) and total(X) on the connection.
  static Status Install(sqlite3* db);
};

}  // namespace server
