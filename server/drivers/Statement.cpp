#include "server/drivers/Statement.h"

namespace server {

void Statement::Bind(int index, const SqlValue& value) {
  switch (value.GetKind()) {
    case SqlValue::Kind::Null:
      BindNull(index);
      break;
    case SqlValue::Kind::Integer:
      BindInteger(index, value.AsInteger());
      break;
    case SqlValue::Kind::Real:
      BindReal(index, value.AsReal());
      break;
    case SqlValue::Kind::Decimal:
      BindDecimal(index, value.AsDecimal());
      break;
    case SqlValue::Kind::Text:
      BindText(index, value.AsText());
      break;
  }
}

void Statement::BindAll(std::span<const SqlValue> values) {
  for (size_t i = 0; i < values.size(); ++i) Bind(static_cast<int>(i) + 1, values[i]);
}

}  // namespace server
