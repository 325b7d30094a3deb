#pragma once
// The database engines the drivers speak to. A plain value type.

#include <string_view>

namespace server {

enum class Engine { SQLite, PostgreSQL };

constexpr std::string_view EngineName(Engine engine) {
  return engine == Engine::SQLite ? "SQLite" : "PostgreSQL";
}

}  // namespace server
