/*
 * Looks a setting up by key and two scopes and turns the stored text into the kind of value the
 * caller's default has. ReadConfig asks the map the connection keeps during a routine call first,
 * then the table, and hands the raw text to Interpreted. Since the map holds unconverted text, one
 * kept entry can answer callers with different defaults.
 */
#include "server/routines/ReadConfig.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Text.h"
#include "server/routines/SqlText.h"

namespace server {
namespace {

// The answer for a stored value (null: the key has none).
core::Result<SqlValue> Interpreted(std::string_view key, const SqlValue& stored,
                                   const SqlValue& fallback) {
  using R = core::Result<SqlValue>;
  if (stored.IsNull()) return R(fallback);
  std::string value(core::Clip(stored.AsText()));
  if (!fallback.IsNumber()) return R(SqlValue::Text(value));
  // Only a number default treats blanks as no value; with a text default the stored text has
  // already been returned above, blank or not.
  if (core::Trim(value).empty()) return R(fallback);
  std::optional<core::Decimal> number = core::Decimal::Parse(core::Trim(value));
  if (!number) {
    return R::Failure("configuration " + std::string(key) + " holds '" + value +
                      "', which is not a number");
  }
  return R(SqlValue::Number(*number));
}

}  // namespace

core::Result<SqlValue> ReadConfig(Connection& db, std::string_view key, std::string_view scope1,
                                  std::string_view scope2, const SqlValue& fallback) {
  using R = core::Result<SqlValue>;
  static const SqlText kValue(
      "SELECT {Value} FROM {PXConfig} WHERE {Name} = ? AND {Scope1} = ? AND {Scope2} = ?");
  // Within a routine call a setting is read once; a missing one is kept as null.
  std::unordered_map<std::string, SqlValue>* kept = db.CallSettings();
  std::string name;
  if (kept) {
    // The line breaks keep the parts apart: without them key 'AB' with scope 'C' and key 'A' with
    // scope 'BC' would share an entry.
    name = std::string(key) + '\n' + std::string(scope1) + '\n' + std::string(scope2);
    if (auto found = kept->find(name); found != kept->end())
      return Interpreted(key, found->second, fallback);
  }
  std::vector<SqlValue> at{SqlValue::Text(std::string(key)), SqlValue::Text(std::string(scope1)),
                           SqlValue::Text(std::string(scope2))};
  auto stored = db.Query(kValue.For(db), at);
  if (!stored) return R::Failure(stored.Error());
  SqlValue read =
      stored->rows.empty() ? SqlValue::Null() : SqlValue::Text(stored->rows[0][0].AsText());
  // A failed query has returned before this, so it is not kept and the next read tries again.
  if (kept) kept->emplace(std::move(name), read);
  return Interpreted(key, read, fallback);
}

core::Result<long long> CompanyNumberSetting(Connection& db, std::string_view key,
                                             long long fallback) {
  auto value = ReadConfig(db, key, "G", "G", SqlValue::Integer(fallback));
  if (!value) return core::Result<long long>::Failure(value.Error());
  return core::Result<long long>(value->AsInteger());
}

}  // namespace server
