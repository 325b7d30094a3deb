#pragma once
// The top folder of the source tree, where the tests' fixture files lie; safe from any thread.
// ctest names it in TORVA_SOURCE_DIR; a test program started by hand from anywhere falls back
// to the folder it was built from, so that its fixtures are found either way.

#include <filesystem>

namespace testsupport {

std::filesystem::path SourceFolder();

}  // namespace testsupport
