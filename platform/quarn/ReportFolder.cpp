#include "platform/quarn/ReportFolder.h"

#include <dlfcn.h>

#include <mutex>

namespace quarn {
namespace {

std::mutex folderMutex;
std::filesystem::path& ChosenFolder() {
  static std::filesystem::path folder;
  return folder;
}

// The folder of the shared library (or program) this function was linked into.
std::filesystem::path LibraryFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&LibraryFolder), &info) != 0 && info.dli_fname != nullptr) {
    std::error_code error;
    std::filesystem::path file = std::filesystem::canonical(info.dli_fname, error);
    if (!error) return file.parent_path();
  }
  return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path ReportFolder() {
  {
    std::lock_guard lock(folderMutex);
    if (!ChosenFolder().empty()) return ChosenFolder();
  }
  static const std::filesystem::path besideTheLibrary = LibraryFolder() / "reports";
  return besideTheLibrary;
}

void SetReportFolder(std::filesystem::path folder) {
  std::lock_guard lock(folderMutex);
  ChosenFolder() = std::move(folder);
}

}  // namespace quarn
