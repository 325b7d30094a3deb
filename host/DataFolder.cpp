#include "host/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace host {

core::Result<std::filesystem::path> DataFolder() {
  using R = core::Result<std::filesystem::path>;
  namespace fs = std::filesystem;
  fs::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
      return R::Failure("neither XDG_DATA_HOME nor HOME names a folder for TORVA's data");
    }
    base = fs::path(home) / ".local" / "share";
  }
  fs::path folder = base / "torva";
  std::error_code error;
  if (!fs::exists(folder, error)) {
    fs::create_directories(folder, error);
    if (error) return R::Failure("cannot make " + folder.string() + ": " + error.message());
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
  }
  if (!fs::is_directory(folder, error)) return R::Failure(folder.string() + " is not a folder");
  return folder;
}

}  // namespace host
