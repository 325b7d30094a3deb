#pragma once
// The counter primitive of numbering: hands out the value of a counter row and raises it
// in one statement, so that two clerks drawing from one row at the same moment never get
// the same number, on either engine. Stateless; each thread uses its own connection.

#include <functional>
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

// Hands out `count` values at once, in one raise of the counter: gives the first of the
// block first ... first + count - 1, as many draws of DrawCounter one after the other would
// hand out.
core::Result<long long> DrawCounterBlock(Connection& connection, const CounterTable& counter,
                                         std::span<const SqlValue> key, long long count,
                                         long long first = 1);

// The value a counter row starts from, asked for only when the row is missing, so that
// a start read off the numbered table (its largest number plus one) costs a scan once,
// when the counter is made, rather than on every draw.
using CounterStart = std::function<core::Result<long long>()>;

// Draws as DrawCounter does, passing the values rows numbered outside the counter carry
// already: `usedSql` counts the rows that carry a value, bound to `usedKey` followed by
// the value drawn. Each pass raises the counter, so the draw ends after at most as many
// passes as there are such rows.
core::Result<long long> DrawUnusedCounter(Connection& connection, const CounterTable& counter,
                                          std::span<const SqlValue> key, long long first,
                                          const std::string& usedSql,
                                          std::vector<SqlValue> usedKey);
core::Result<long long> DrawUnusedCounter(Connection& connection, const CounterTable& counter,
                                          std::span<const SqlValue> key, const CounterStart& first,
                                          const std::string& usedSql,
                                          std::vector<SqlValue> usedKey);

// Draws `count` values at once, in one raise of the counter, passing the values rows
// carry already: `usedInRangeSql` gives the values rows carry between two bounds (both
// included), bound to `usedKey` followed by the bounds. The values come back in rising
// order: the first `count` from the counter on that no row carries, as many draws of
// DrawUnusedCounter one after the other would hand out.
core::Result<std::vector<long long>> DrawUnusedCounters(Connection& connection,
                                                        const CounterTable& counter,
                                                        std::span<const SqlValue> key,
                                                        long long count, const CounterStart& first,
                                                        const std::string& usedInRangeSql,
                                                        std::vector<SqlValue> usedKey);

}  // namespace server
