#pragma once
// The rows a query gives through the SQL pass-through (or any query's result), as one
// text that a test compares: cells joined by '|', rows by ';', or "error: " and the
// driver's message. Uses the calling thread's connection.

#include <string>
#include <string_view>

#include "server/PassThrough.h"

namespace testsupport {

// The rows of a query's result in that form.
inline std::string RowsText(const core::Result<server::QueryResult>& result) {
  if (!result) return "error: " + result.Error();
  std::string text;
  for (size_t r = 0; r < result->rows.size(); ++r) {
    text += r ? ";" : "";
    for (size_t c = 0; c < result->rows[r].size(); ++c)
      text += (c ? "|" : "") + result->rows[r][c].AsText();
  }
  return text;
}

inline std::string PassThroughRows(std::string_view sql) {
  return RowsText(server::PassThrough::Query(sql));
}

}  // namespace testsupport
