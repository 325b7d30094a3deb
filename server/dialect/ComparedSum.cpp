#include "server/dialect/ComparedSum.h"

#include "platform/core/Text.h"
#include "server/drivers/SqliteDecimalCollation.h"
#include "server/drivers/SqliteDecimalValues.h"

namespace server {

bool IsSumFunction(std::string_view name) {
  return core::EqualsIgnoreCase(name, "sum") || core::EqualsIgnoreCase(name, "total");
}

std::optional<std::string> ComparedSum(const std::string& call, Engine engine) {
  if (engine != Engine::SQLite) return std::nullopt;
  // In parentheses, so that no word of the text around it runs into it.
  return "(CAST(" + call + " AS " + std::string(kDecimalTypeName) + ") COLLATE " +
         SqliteDecimalCollation::kName + ")";
}

}  // namespace server
