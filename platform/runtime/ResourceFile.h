#pragma once
// One window resource file ("torva$torva034.json"): the windows it holds by label,
// read from its JSON text and checked (known control kinds, unique equates, pictures and
// list formats that parse, known keys, controls nested where they may be). An immutable
// value once loaded.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/runtime/WindowDefinition.h"

namespace runtime {

struct ResourceFile {
  std::string name;  // the file name without its folder and ".json": "torva$torva034"
  std::vector<WindowDefinition> windows;

  // By label, compared without regard to case; null when the file has no such window.
  const WindowDefinition* Find(std::string_view label) const;

  // Reads and checks a file; a failure names the file, the window and the control.
  static core::Result<ResourceFile> Load(std::string_view fileName, std::string_view json);
};

// "folder/torva$torva034.json" gives "torva$torva034".
std::string ResourceName(std::string_view fileName);

}  // namespace runtime
