/*
 * Maps toolbar button numbers to their script names and back through one table.
 */
#include "platform/runtime/ToolbarButtons.h"

#include <array>

#include "platform/core/Text.h"

namespace runtime {

namespace {
// The order must follow the constants, as position i stands for kFirst + i: "Locate" at position 3
// is 0xFF03. The array's size comes from kFirst and kLast.
constexpr std::array<std::string_view, toolbar::kLast - toolbar::kFirst + 1> kNames{
    "Top",    "PageUp", "Up",     "Locate", "Down",    "PageDown", "Bottom",
    "Select", "Insert", "Change", "Delete", "History", "Help"};
}  // namespace

std::string_view ToolbarButtonName(int button) {
  if (!toolbar::IsToolbarButton(button)) return "";
  return kNames[static_cast<size_t>(button - toolbar::kFirst)];
}

int ParseToolbarButton(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (core::EqualsIgnoreCase(kNames[i], name)) return toolbar::kFirst + static_cast<int>(i);
  }
  return 0;
}

}  // namespace runtime
