#include "SourceFolder.h"

#include <stdlib.h>

namespace testsupport {

std::filesystem::path SourceFolder() {
  if (const char* source = std::getenv("TORVA_SOURCE_DIR"); source != nullptr && *source != '\0') {
    return source;
  }
  return TORVA_BUILT_FROM_SOURCE_DIR;
}

}  // namespace testsupport
