#pragma once
// Parameter marks for PostgreSQL: each '?' outside literals and names becomes $1, $2 ...
// in order, so callers write one text for both engines. Stateless; thread-safe.

#include <string>
#include <string_view>

namespace server {

std::string NumberPlaceholders(std::string_view sql);

}  // namespace server
