#pragma once
// The buttons of the frame's record toolbar. A press reaches the active window as an
// accepted event whose control is one of these numbers (they lie above every window's
// own control numbers), for the class library's toolbar to route to its target.

#include <string>
#include <string_view>

namespace runtime {

namespace toolbar {
inline constexpr int kFirst = 0xFF00;
inline constexpr int kTop = kFirst;
inline constexpr int kPageUp = kFirst + 1;
inline constexpr int kUp = kFirst + 2;
inline constexpr int kLocate = kFirst + 3;
inline constexpr int kDown = kFirst + 4;
inline constexpr int kPageDown = kFirst + 5;
inline constexpr int kBottom = kFirst + 6;
inline constexpr int kSelect = kFirst + 7;
inline constexpr int kInsert = kFirst + 8;
inline constexpr int kChange = kFirst + 9;
inline constexpr int kDelete = kFirst + 10;
inline constexpr int kHistory = kFirst + 11;
inline constexpr int kHelp = kFirst + 12;
inline constexpr int kLast = kHelp;

inline bool IsToolbarButton(int control) {
  return control >= kFirst && control <= kLast;
}
}  // namespace toolbar

// "Top", "Insert" ...; "" when the number is not a toolbar button.
std::string_view ToolbarButtonName(int button);
// The button named (case-insensitive), or 0.
int ParseToolbarButton(std::string_view name);

}  // namespace runtime
