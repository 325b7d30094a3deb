#include "server/drivers/SqliteDecimalValues.h"

#include <cstdint>

#include "server/drivers/RealDecimal.h"

namespace server {

std::string DecimalColumnType(int precision, int scale) {
  return std::string(kDecimalTypeName) + "(" + std::to_string(precision) + "," +
         std::to_string(scale) + ")";
}

bool IsDecimalColumnType(const char* declaredType) {
  if (!declaredType) return false;
  std::string_view type(declaredType);
  return type.starts_with(kDecimalTypeName) &&
         type.substr(kDecimalTypeName.size()).starts_with("(");
}

void SetDecimalResult(sqlite3_context* context, const core::Decimal& value, bool wholeAsInteger) {
  if (wholeAsInteger && value == value.Round(0) && value.IntegerDigits() <= 18) {
    sqlite3_result_int64(context, value.ToInteger());
  } else if (FitsReal(value)) {
    sqlite3_result_double(context, NearestReal(value));
  } else {
    std::string text = value.ToString();
    sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
}

}  // namespace server
