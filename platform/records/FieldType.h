#pragma once
// The type of a field of a record layout, as the layouts write it: BYTE, SHORT, LONG,
// REAL, DECIMAL(p,s), PDECIMAL(p,s), STRING(n), CSTRING(n), DATE, TIME. A plain value type.

#include <string>

#include "server/drivers/TableColumn.h"

namespace records {

struct FieldType {
  enum class Kind { Byte, Short, Long, Real, Decimal, PackedDecimal, String, CString, Date, Time };

  Kind kind = Kind::Long;
  int size = 0;       // STRING(n), CSTRING(n): n
  int precision = 0;  // DECIMAL(p,s): p
  int scale = 0;      // DECIMAL(p,s): s

  // "CSTRING(6)", "PDECIMAL(19,4)", "LONG".
  std::string Name() const;
  // The most characters a value of a text type holds: n for STRING(n), n - 1 for CSTRING(n).
  int TextLength() const { return kind == Kind::CString ? size - 1 : size; }
  // The column that stores the field.
  server::TableColumn::Kind ColumnKind() const;
};

}  // namespace records
