#pragma once
// Where the host keeps the user's own files (the embedded database torva.db and the INI
// files of the module): $XDG_DATA_HOME/torva, or ~/.local/share/torva when XDG_DATA_HOME
// is not set or not an absolute path, as the XDG base directories say. Stateless.

#include <filesystem>

#include "platform/core/Result.h"

namespace host {

// The folder, made (readable by its owner only) when it does not exist yet.
core::Result<std::filesystem::path> DataFolder();

inline constexpr const char* kDefaultDatabaseName = "torva.db";

}  // namespace host
