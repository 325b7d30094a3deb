#include "platform/classlib/RecordSql.h"

namespace classlib {

RecordSql::RecordSql(const records::RecordLayout& layout, const server::Connection& connection)
    : layout_(layout) {
  const auto& columns = layout.Columns();
  std::string list, marks;
  for (size_t i = 0; i < columns.size(); ++i) {
    names_.push_back(connection.QuoteIdentifier(columns[i].name));
    nullable_.push_back(layout.TableColumn(static_cast<int>(i)).nullable);
    list += (i ? ", " : "") + names_.back();
    marks += i ? ", ?" : "?";
  }
  table_ = connection.QuoteIdentifier(layout.Table());
  select_ = "SELECT " + list + " FROM " + table_;
  insert_ = "INSERT INTO " + table_ + " (" + list + ") VALUES (" + marks + ")";

  int numbered = layout.AutoNumberColumn();
  if (numbered < 0) return;
  const records::KeyInfo& primary = *layout.PrimaryKey();
  std::string others, values, within, conflict;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (static_cast<int>(i) == numbered) continue;
    others += names_[i] + ", ";
    values += "?, ";
  }
  for (size_t k = 0; k < primary.columns.size(); ++k) {
    conflict += (k ? ", " : "") + names_[static_cast<size_t>(primary.columns[k])];
    if (primary.columns[k] == numbered) continue;
    within +=
        (within.empty() ? "" : " AND ") + names_[static_cast<size_t>(primary.columns[k])] + " = ?";
  }
  const std::string& number = names_[static_cast<size_t>(numbered)];
  // One statement draws the number and adds the row, so that it is atomic on either
  // engine; a competitor who took the same number at the same moment makes it add
  // nothing, and the caller draws again. The number is a value of the row, not a query
  // the row is selected from, so that the server starts no query plan around the row.
  numberingInsert_ = "INSERT INTO " + table_ + " (" + others + number + ") VALUES (" + values +
                     "(SELECT coalesce(max(" + number + "), 0) + 1 FROM " + table_ +
                     (within.empty() ? "" : " WHERE " + within) + ")) ON CONFLICT (" + conflict +
                     ") DO NOTHING RETURNING " + number;
}

std::string RecordSql::Update(const std::string& where) const {
  std::string sets;
  for (size_t i = 0; i < names_.size(); ++i) sets += (i ? ", " : "") + names_[i] + " = ?";
  return "UPDATE " + table_ + " SET " + sets + " WHERE " + where;
}

std::string RecordSql::Update(const std::vector<int>& columns, const std::string& where) const {
  std::string sets;
  for (int c : columns) sets += (sets.empty() ? "" : ", ") + names_[static_cast<size_t>(c)] + " = ?";
  return "UPDATE " + table_ + " SET " + sets + " WHERE " + where;
}

std::string RecordSql::Exists(const std::string& where) const {
  return "SELECT 1 FROM " + table_ + " WHERE " + where;
}

std::string RecordSql::Delete(const std::string& where) const {
  return "DELETE FROM " + table_ + " WHERE " + where;
}

std::string RecordSql::Equal(const std::vector<int>& columns,
                             const std::vector<server::SqlValue>& values,
                             std::vector<server::SqlValue>& parameters) const {
  std::string where;
  for (size_t i = 0; i < columns.size(); ++i) {
    const std::string& name = names_[static_cast<size_t>(columns[i])];
    where += (i ? " AND " : "") + name;
    if (values[i].IsNull()) {
      where += " IS NULL";
    } else {
      where += " = ?";
      parameters.push_back(values[i]);
    }
  }
  return where;
}

std::string RecordSql::Beyond(const std::vector<int>& columns,
                              const std::vector<server::SqlValue>& values, bool descending,
                              bool inclusive, std::vector<server::SqlValue>& parameters) const {
  bool anyNullable = false;
  for (int c : columns) anyNullable = anyNullable || nullable_[static_cast<size_t>(c)];
  const char* strict = descending ? " < " : " > ";
  if (!anyNullable) {
    // A row value comparison, which both engines read along the key's index.
    std::string left, right;
    for (size_t i = 0; i < columns.size(); ++i) {
      left += (i ? ", " : "") + names_[static_cast<size_t>(columns[i])];
      right += i ? ", ?" : "?";
      parameters.push_back(values[i]);
    }
    std::string op = std::string(strict).insert(2, inclusive ? "=" : "");
    if (columns.size() == 1) return left + op + right;
    return "(" + left + ")" + op + "(" + right + ")";
  }
  // With empty dates among the columns, term by term: equal on the leading columns and
  // beyond on the next. Null sorts before every value in ascending order.
  std::string any;
  for (size_t n = 0; n <= columns.size(); ++n) {
    if (n == columns.size() && !inclusive) break;
    std::string term;
    for (size_t i = 0; i < n && i < columns.size(); ++i) {
      const std::string& name = names_[static_cast<size_t>(columns[i])];
      term += (term.empty() ? "" : " AND ") + name + (values[i].IsNull() ? " IS NULL" : " = ?");
      if (!values[i].IsNull()) parameters.push_back(values[i]);
    }
    if (n < columns.size()) {
      const std::string& name = names_[static_cast<size_t>(columns[n])];
      std::string beyond;
      if (values[n].IsNull()) {
        beyond = descending ? "1 = 0" : name + " IS NOT NULL";
      } else {
        beyond = descending ? "(" + name + " < ? OR " + name + " IS NULL)" : name + " > ?";
        parameters.push_back(values[n]);
      }
      term += (term.empty() ? "" : " AND ") + beyond;
    }
    any += (any.empty() ? "(" : " OR (") + term + ")";
  }
  return "(" + any + ")";
}

std::string RecordSql::OrderBy(const std::vector<int>& columns, bool descending) const {
  std::string order;
  for (size_t i = 0; i < columns.size(); ++i) {
    size_t c = static_cast<size_t>(columns[i]);
    order += (i ? ", " : "") + names_[c] + (descending ? " DESC" : " ASC");
    if (nullable_[c]) order += descending ? " NULLS LAST" : " NULLS FIRST";
  }
  return order;
}

}  // namespace classlib
