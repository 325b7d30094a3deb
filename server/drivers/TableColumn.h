#pragma once
// What a table column holds, in terms the engines map to their own column types. A plain
// value type used to write table definitions.

#include <string>

namespace server {

struct TableColumn {
  enum class Kind { SmallInteger, Integer, Byte, Real, Decimal, Text, Date, Time, Timestamp };

  std::string name;
  Kind kind = Kind::Integer;
  int length = 0;         // Text: the most characters a value may hold
  int precision = 0;      // Decimal
  int scale = 0;          // Decimal
  bool nullable = false;  // dates and times are null when empty; other columns default to 0 or ''
  // The table whose column it is, when the engine may declare the column's type by it
  // (PostgreSQL's domains; see Connection::ColumnTypeTexts); empty for work tables.
  std::string table = {};
};

}  // namespace server
