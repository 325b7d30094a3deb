#pragma once
// The counter primitive of numbering: hands out the value of a counter row and raises it
// in one statement, so that two clerks drawing from one row at the same moment never get
// the same number, on either engine. Stateless; each thread uses its own connection.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "server/drivers/Connection.h"
#include "server/drivers/SqlValue.h"

namespace server {

// Where counters live: the table, the column that holds each counter and the columns that
// pick a counter's row.
struct CounterTable {
  std::string table;                    // "RPNumbering"
  std::string counterColumn;            // "NextNo": the value the next draw hands out
  std::vector<std::string> keyColumns;  // the row's unique key: "TrType", "SeqSet"
};

// Hands out the counter of the row whose key columns hold `key` and leaves it one
// higher. A missing row is created holding first + 1, and first is handed out; when two
// connections create it at the same moment, the second one draws from the first one's
// row. The key columns must form a unique key of the table.
// With a ceiling, only values up to it are handed out: a counter that stands beyond it is
// left as it is and its value comes back (a value above the ceiling says that nothing was
// drawn), and a missing row is not created when first is beyond it.
core::Result<long long> DrawCounter(Connection& connection, const CounterTable& counter,
                                    std::span<const SqlValue> key, long long first = 1,
                                    std::optional<long long> ceiling = std::nullopt);

// Draws as DrawCounter does, passing the values rows numbered outside the counter carry
// already: `usedSql` counts the rows that carry a value, bound to `usedKey` followed by
// the value drawn. Each pass raises the counter, so the draw ends after at most as many
// passes as there are such rows.
core::Result<long long> DrawUnusedCounter(Connection& connection, const CounterTable& counter,
                                          std::span<const SqlValue> key, long long first,
                                          const std::string& usedSql,
                                          std::vector<SqlValue> usedKey);

}  // namespace server
