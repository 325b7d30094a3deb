#pragma once
// The DECIMAL collation of the SQLite driver, which decimal columns are declared with:
// two texts compare as the exact decimal numbers they spell ("1.5" = "1.50",
// "-0.0001" < "0"), and a text that is no number sorts after every number, bytewise, so
// that the order stays total. With the column's TEXT affinity it gives comparisons,
// ORDER BY, GROUP BY, DISTINCT, min/max and indexes on exact values. Stateless;
// thread-safe.

#include <sqlite3.h>

#include <string_view>

#include "server/drivers/Status.h"

namespace server {

class SqliteDecimalCollation {
 public:
  static constexpr const char* kName = "DECIMAL";

  // Negative, zero or positive as a sorts before, with or after b.
  static int Compare(std::string_view a, std::string_view b);
  // Registers the collation on the connection; every connection to a database with
  // decimal columns needs it, or the engine refuses their comparisons.
  static Status Install(sqlite3* db);
};

}  // namespace server
