#pragma once
// What a data query returns: its column names in order and its rows, each row one value
// per column. A plain value type.

#include <string>
#include <vector>

#include "platform/report/DataValue.h"

namespace report {

using Row = std::vector<DataValue>;

struct RowSet {
  std::vector<std::string> columns;
  std::vector<Row> rows;
};

}  // namespace report
