#pragma once
// A report's data query ready to run: the SQL text cut at each parameter place, and the
// parameter values in the order of those places. The values never enter the text; a row
// source hands them to the database as bound values. A plain value type.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/report/DataValue.h"

namespace report {

struct BoundParameter {
  std::string name;  // as the report declares it
  DataValue value;
};

struct BoundQuery {
  // pieces.size() == parameters.size() + 1; parameter i stands between piece i and i + 1.
  std::vector<std::string> pieces;
  std::vector<BoundParameter> parameters;

  // The SQL text with each parameter place written by `placeholder` (given the 0-based
  // place), so each engine gets its own marker: "?" for SQLite, "$1" for PostgreSQL.
  std::string Text(const std::function<std::string(size_t place)>& placeholder) const;
  // The SQL text with "?" at each parameter place.
  std::string Text() const;
};

}  // namespace report
