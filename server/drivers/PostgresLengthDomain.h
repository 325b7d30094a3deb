#pragma once
// The length of a table's text column on PostgreSQL: a domain of the column's own,
// "<table>.<column>" (lower case), whose check carries the name a table check had,
// "<column>: up to N characters". The server keeps a domain's check parsed for the
// session; a table's checks it parses again, each one, at every statement that writes a
// row. A refusal by the domain reads as one by the table's check (PostgresStatement::
// ErrorOf), so that tables made before the domains, which keep their checks, refuse
// alike. Stateless.

#include <string>
#include <string_view>

#include "platform/core/Text.h"
#include "server/drivers/TableColumn.h"

namespace server {

// PostgreSQL's longest name, in bytes; a longer one would be cut short.
inline constexpr size_t kPostgresNameLength = 63;

// The domain's name, unquoted; empty when the column keeps a table check: a column that
// names no table (a work table's, a test's), or one whose name would be cut short.
inline std::string LengthDomainName(const TableColumn& column) {
  if (column.kind != TableColumn::Kind::Text || column.table.empty()) return "";
  std::string name = core::Lower(column.table) + "." + core::Lower(column.name);
  return name.size() <= kPostgresNameLength ? name : "";
}

// The table a length domain belongs to; empty for another domain.
inline std::string_view TableOfLengthDomain(std::string_view domain) {
  size_t dot = domain.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? std::string_view() : domain.substr(0, dot);
}

}  // namespace server
