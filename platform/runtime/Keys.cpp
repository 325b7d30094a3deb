#include "platform/runtime/Keys.h"

#include <array>
#include <charconv>

#include "platform/core/Text.h"

namespace runtime {

namespace {

struct NamedKey {
  int code;
  const char* name;
};

constexpr std::array kNamedKeys{
    NamedKey{key::kMouseLeft, "MouseLeft"},
    NamedKey{key::kMouseRight, "MouseRight"},
    NamedKey{key::kMouseLeft2, "MouseLeft2"},
    NamedKey{key::kMouseRight2, "MouseRight2"},
    NamedKey{key::kBackspace, "Backspace"},
    NamedKey{key::kTab, "Tab"},
    NamedKey{key::kEnter, "Enter"},
    NamedKey{key::kEsc, "Esc"},
    NamedKey{key::kSpace, "Space"},
    NamedKey{key::kPageUp, "PageUp"},
    NamedKey{key::kPageDown, "PageDown"},
    NamedKey{key::kEnd, "End"},
    NamedKey{key::kHome, "Home"},
    NamedKey{key::kLeft, "Left"},
    NamedKey{key::kUp, "Up"},
    NamedKey{key::kRight, "Right"},
    NamedKey{key::kDown, "Down"},
    NamedKey{key::kInsert, "Insert"},
    NamedKey{key::kDelete, "Delete"},
    NamedKey{key::kQuote, "'"},
};

std::string BaseName(int code) {
  for (const auto& k : kNamedKeys) {
    if (k.code == code) return k.name;
  }
  if (code >= key::kF1 && code < key::kF1 + 12) return "F" + std::to_string(code - key::kF1 + 1);
  if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'))
    return std::string(1, char(code));
  return std::to_string(code);
}

std::optional<int> ParseBase(std::string_view name) {
  for (const auto& k : kNamedKeys) {
    if (core::EqualsIgnoreCase(name, k.name)) return k.code;
  }
  if (name.size() == 1) {
    char c = name[0];
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return int(c);
  }
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int n = 0;
    auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    if (ec == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 12) {
      return key::kF1 + n - 1;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string KeyName(int code) {
  if (code < key::kShift) return BaseName(code);
  std::string name;
  if (code & key::kCtrl) name += "Ctrl+";
  if (code & key::kAlt) name += "Alt+";
  if (code & key::kShift) name += "Shift+";
  return name + BaseName(code & 0xFF);
}

std::optional<int> ParseKey(std::string_view name) {
  name = core::Trim(name);
  if (name.empty()) return std::nullopt;
  // A single character is its key ("9" is the digit, not the code 9).
  if (name.size() == 1) return ParseBase(name);
  int number = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (ec == std::errc() && end == name.data() + name.size()) return number;

  int modifiers = 0;
  for (;;) {
    size_t plus = name.find('+');
    // A lone "+" or a trailing one is the key itself, not a separator.
    if (plus == std::string_view::npos || plus == 0 || plus + 1 >= name.size()) break;
    std::string_view modifier = name.substr(0, plus);
    if (core::EqualsIgnoreCase(modifier, "Ctrl")) {
      modifiers |= key::kCtrl;
    } else if (core::EqualsIgnoreCase(modifier, "Alt")) {
      modifiers |= key::kAlt;
    } else if (core::EqualsIgnoreCase(modifier, "Shift")) {
      modifiers |= key::kShift;
    } else {
      return std::nullopt;
    }
    name = name.substr(plus + 1);
  }
  auto base = ParseBase(name);
  if (!base) return std::nullopt;
  return *base + modifiers;
}

}  // namespace runtime
