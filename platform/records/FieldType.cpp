/*
 * Maps a field's type to two other forms: the text a layout declares it with, and the kind of
 * column that stores it. Both switches name every Kind, so the returns after them serve only a
 * value outside the enumeration.
 */
#include "platform/records/FieldType.h"

namespace records {

std::string FieldType::Name() const {
  switch (kind) {
    case Kind::Byte:
      return "BYTE";
    case Kind::Short:
      return "SHORT";
    case Kind::Long:
      return "LONG";
    case Kind::Real:
      return "REAL";
    case Kind::Decimal:
    case Kind::PackedDecimal:
      return std::string(kind == Kind::Decimal ? "DECIMAL(" : "PDECIMAL(") +
             std::to_string(precision) + "," + std::to_string(scale) + ")";
    case Kind::String:
      return "STRING(" + std::to_string(size) + ")";
    case Kind::CString:
      return "CSTRING(" + std::to_string(size) + ")";
    case Kind::Date:
      return "DATE";
    case Kind::Time:
      return "TIME";
  }
  return "?";
}

server::TableColumn::Kind FieldType::ColumnKind() const {
  using C = server::TableColumn::Kind;
  switch (kind) {
    case Kind::Byte:
      return C::Byte;
    case Kind::Short:
      return C::SmallInteger;
    case Kind::Long:
      return C::Integer;
    case Kind::Real:
      return C::Real;
    case Kind::Decimal:
    // Both decimal kinds share one column kind, as both text kinds do, so a field's kind cannot be
    // told back from its column.
    case Kind::PackedDecimal:
      return C::Decimal;
    case Kind::String:
    case Kind::CString:
      return C::Text;
    case Kind::Date:
      return C::Date;
    case Kind::Time:
      return C::Time;
  }
  return C::Integer;
}

}  // namespace records
