#include "server/routines/RowsInsert.h"

#include <algorithm>
#include <string>

#include "server/routines/SqlText.h"

namespace server {
namespace {

// Well within SQLite's 32,766 and PostgreSQL's 65,535 parameters of a statement.
constexpr size_t kParametersPerStatement = 20000;
constexpr size_t kRowsPerStatement = 250;

}  // namespace

Status InsertRows(Connection& db, std::string_view head, std::string_view row, size_t count,
                  const std::function<void(size_t i, std::vector<SqlValue>& values)>& valuesOf) {
  const size_t perRow = std::max<size_t>(1, static_cast<size_t>(std::count(row.begin(), row.end(), '?')));
  const size_t rowsAtOnce = std::clamp<size_t>(kParametersPerStatement / perRow, 1, kRowsPerStatement);
  const std::string spelledHead = SqlText::Spell(db, head);
  const std::string spelledRow = SqlText::Spell(db, row);
  std::vector<SqlValue> values;
  for (size_t start = 0; start < count; start += rowsAtOnce) {
    size_t end = std::min(count, start + rowsAtOnce);
    std::string sql = spelledHead;
    values.clear();
    values.reserve((end - start) * perRow);
    for (size_t i = start; i < end; ++i) {
      if (i > start) sql += ", ";
      sql += spelledRow;
      valuesOf(i, values);
    }
    // A full statement's text comes back for the next block of rows and stays prepared.
    Status done = end - start == rowsAtOnce ? db.Execute(sql, values) : db.ExecuteOnce(sql, values);
    if (!done) return done;
  }
  return Status::Ok();
}

}  // namespace server
