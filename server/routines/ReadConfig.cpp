#include "server/routines/ReadConfig.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Text.h"
#include "server/routines/SqlText.h"

namespace server {

core::Result<SqlValue> ReadConfig(Connection& db, std::string_view key, std::string_view scope1,
                                  std::string_view scope2, const SqlValue& fallback) {
  using R = core::Result<SqlValue>;
  static const SqlText kValue(
      "SELECT {Value} FROM {PXConfig} WHERE {Name} = ? AND {Scope1} = ? AND {Scope2} = ?");
  std::vector<SqlValue> at{SqlValue::Text(std::string(key)), SqlValue::Text(std::string(scope1)),
                           SqlValue::Text(std::string(scope2))};
  auto stored = db.Query(kValue.For(db), at);
  if (!stored) return R::Failure(stored.Error());
  if (stored->rows.empty()) return R(fallback);
  std::string value(core::Clip(stored->rows[0][0].AsText()));
  if (!fallback.IsNumber()) return R(SqlValue::Text(value));
  if (core::Trim(value).empty()) return R(fallback);
  std::optional<core::Decimal> number = core::Decimal::Parse(core::Trim(value));
  if (!number) {
    return R::Failure("configuration " + std::string(key) + " holds '" + value +
                      "', which is not a number");
  }
  return R(SqlValue::Number(*number));
}

core::Result<long long> CompanyNumberSetting(Connection& db, std::string_view key,
                                             long long fallback) {
  auto value = ReadConfig(db, key, "G", "G", SqlValue::Integer(fallback));
  if (!value) return core::Result<long long>::Failure(value.Error());
  return core::Result<long long>(value->AsInteger());
}

}  // namespace server
