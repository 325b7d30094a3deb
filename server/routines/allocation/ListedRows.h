#pragma once
// An update of many rows, each with values of its own, in one statement: the rows come
// as a list `v` that the update joins by key (WITH v (...) AS (VALUES ...) UPDATE ...
// FROM v WHERE ...). PostgreSQL reads a bare parameter in such a list as text, so there
// each is given its column's type, which also keeps the keys comparable through their
// indexes; SQLite takes the parameters as they are. A statement takes a bounded number
// of rows, well within either engine's limit of parameters.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "server/drivers/Connection.h"

namespace server {

// A column of the list: its name in `v` and its PostgreSQL type.
struct ListedColumn {
  const char* name;
  const char* type;
};

class ListedRows {
 public:
  // The most rows one statement lists.
  static constexpr size_t kRowsPerStatement = 250;

  ListedRows(const Connection& connection, std::vector<ListedColumn> columns);

  // Runs the update (the text that follows the list, spelled by SqlText) over `rows`
  // rows in as few statements as the bound allows: `rowValues(i, values)` appends row
  // i's values, in the order of the columns; `trailing` are the update's own parameters.
  using RowValues = std::function<void(size_t row, std::vector<SqlValue>& values)>;
  Status Update(Connection& connection, size_t rows, const RowValues& rowValues,
                const std::string& update, const std::vector<SqlValue>& trailing) const;

 private:
  // "WITH v (...) AS (VALUES (...), ...) " for `rows` rows.
  std::string With(size_t rows) const;

  std::vector<ListedColumn> columns_;
  std::string row_;
};

}  // namespace server
