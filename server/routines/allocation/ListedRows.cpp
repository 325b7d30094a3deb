/*
 * Builds and runs updates over a list of rows in bounded batches. The constructor prepares the
 * placeholders of one row, With repeats them for a batch, and Update binds the values in the same
 * order.
 */
#include "server/routines/allocation/ListedRows.h"

#include <algorithm>

#include "server/routines/SqlText.h"

namespace server {

ListedRows::ListedRows(const Connection& db, std::vector<ListedColumn> columns)
    : columns_(std::move(columns)) {
  const bool typed = db.GetEngine() == Engine::PostgreSQL;
  row_ = "(";
  for (size_t c = 0; c < columns_.size(); ++c) {
    if (c > 0) row_ += ", ";
    // Two columns give "(?, ?)" on SQLite, and on PostgreSQL "(CAST(? AS bpchar), CAST(? AS
    // integer))".
    row_ += typed ? "CAST(? AS " + std::string(columns_[c].type) + ")" : std::string("?");
  }
  row_ += ")";
}

std::string ListedRows::With(size_t rows) const {
  std::string sql = "WITH v (";
  for (size_t c = 0; c < columns_.size(); ++c) sql += (c > 0 ? ", " : "") + std::string(columns_[c].name);
  sql += ") AS (VALUES ";
  sql.reserve(sql.size() + rows * (row_.size() + 2));
  for (size_t r = 0; r < rows; ++r) sql += (r > 0 ? ", " : "") + row_;
  return sql + ") ";
}

Status ListedRows::Update(Connection& db, size_t rows, const RowValues& rowValues,
                          const std::string& update, const std::vector<SqlValue>& trailing) const {
  // 600 rows run as batches of 250, 250 and 100; none run for 0 rows.
  for (size_t start = 0; start < rows; start += kRowsPerStatement) {
    size_t end = std::min(rows, start + kRowsPerStatement);
    std::vector<SqlValue> values;
    values.reserve((end - start) * columns_.size() + trailing.size());
    for (size_t i = start; i < end; ++i) rowValues(i, values);
    // The shared values bind last because the update's text follows the list.
    values.insert(values.end(), trailing.begin(), trailing.end());
    if (Status s = db.Execute(SqlText::Spell(db, With(end - start) + update), values); !s) return s;
  }
  return Status::Ok();
}

}  // namespace server
