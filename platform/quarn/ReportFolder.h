#pragma once
// Where the module's report definitions are: the folder "reports" beside the platform
// library (the build copies the module's report files there, next to the binaries), unless
// the host or a test has named another. Thread-safe.

#include <filesystem>

namespace quarn {

std::filesystem::path ReportFolder();
// An empty path goes back to the folder beside the library.
void SetReportFolder(std::filesystem::path folder);

}  // namespace quarn
