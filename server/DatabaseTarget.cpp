#include "server/DatabaseTarget.h"

#include "platform/core/Text.h"

namespace server {

core::Result<DatabaseTarget> DatabaseTarget::Parse(std::string_view text) {
  std::string_view t = core::Trim(text);
  if (t.empty()) return core::Result<DatabaseTarget>::Failure("no database named");
  std::string lower = core::Lower(t);
  if (lower.starts_with("postgresql://") || lower.starts_with("postgres://") ||
      (t.find('=') != std::string_view::npos && t.find('/') == std::string_view::npos) ||
      lower.find("dbname=") != std::string::npos || lower.find("host=") != std::string::npos) {
    return Postgres(std::string(t));
  }
  if (lower.starts_with("sqlite:")) t.remove_prefix(7);
  if (t.empty()) return core::Result<DatabaseTarget>::Failure("no database file named");
  return Sqlite(std::string(t));
}

DatabaseTarget DatabaseTarget::Sqlite(std::string path) {
  DatabaseTarget target;
  target.engine = Engine::SQLite;
  target.location = std::move(path);
  return target;
}

DatabaseTarget DatabaseTarget::Postgres(std::string connectionString, std::string schema) {
  DatabaseTarget target;
  target.engine = Engine::PostgreSQL;
  target.location = std::move(connectionString);
  target.schema = std::move(schema);
  return target;
}

}  // namespace server
