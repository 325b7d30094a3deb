#pragma once
// The rows a query gave, with its column names. A plain value type.

#include <string>
#include <vector>

#include "server/drivers/SqlValue.h"

namespace server {

using SqlRow = std::vector<SqlValue>;

struct QueryResult {
  std::vector<std::string> columns;
  std::vector<SqlRow> rows;
};

}  // namespace server
