#include "platform/runtime/WindowDefinition.h"

#include <array>
#include <utility>

#include "platform/core/Text.h"

namespace runtime {

namespace {
constexpr std::array<std::pair<ControlKind, std::string_view>, 18> kKindNames{{
    {ControlKind::Prompt, "prompt"},
    {ControlKind::String, "string"},
    {ControlKind::Entry, "entry"},
    {ControlKind::Text, "text"},
    {ControlKind::Spin, "spin"},
    {ControlKind::Check, "check"},
    {ControlKind::Option, "option"},
    {ControlKind::Radio, "radio"},
    {ControlKind::DropList, "droplist"},
    {ControlKind::Combo, "combo"},
    {ControlKind::List, "list"},
    {ControlKind::Button, "button"},
    {ControlKind::Image, "image"},
    {ControlKind::Sheet, "sheet"},
    {ControlKind::Tab, "tab"},
    {ControlKind::Group, "group"},
    {ControlKind::Region, "region"},
    {ControlKind::Progress, "progress"},
}};
}  // namespace

std::string_view ControlKindName(ControlKind kind) {
  for (const auto& [k, name] : kKindNames) {
    if (k == kind) return name;
  }
  return "?";
}

std::optional<ControlKind> ParseControlKind(std::string_view name) {
  for (const auto& [k, n] : kKindNames) {
    if (core::EqualsIgnoreCase(n, name)) return k;
  }
  return std::nullopt;
}

bool TakesInput(ControlKind kind) {
  switch (kind) {
    case ControlKind::Entry:
    case ControlKind::Text:
    case ControlKind::Spin:
    case ControlKind::Check:
    case ControlKind::Option:
    case ControlKind::DropList:
    case ControlKind::Combo:
      return true;
    default:
      return false;
  }
}

}  // namespace runtime
