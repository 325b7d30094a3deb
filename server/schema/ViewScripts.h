#pragma once
// The views of the database, from the files server/schema/views/*.sql, embedded in the
// library when it is built: each file one CREATE VIEW statement that both engines take,
// named after the view. Immutable; thread-safe.

#include <span>
#include <string_view>

namespace server {

struct ViewScript {
  std::string_view name;  // the view, as the file is named
  std::string_view sql;
};

// In the order of the file names, so that a view may use one whose name sorts before it.
std::span<const ViewScript> ViewScripts();

}  // namespace server
