#pragma once
// Key codes of the runtime: the key's number with 0x100 added for Shift, 0x200 for Ctrl
// and 0x400 for Alt (so Ctrl+F8 is 631), and the mouse codes (5 is the double-click).
// Plain constants and stateless helpers; thread-safe.

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

namespace key {
inline constexpr int kShift = 0x100;
inline constexpr int kCtrl = 0x200;
inline constexpr int kAlt = 0x400;

inline constexpr int kMouseLeft = 1;
inline constexpr int kMouseRight = 2;
inline constexpr int kMouseLeft2 = 5;  // double-click
inline constexpr int kMouseRight2 = 6;

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kF1 = 112;  // F1 to F12 are 112 to 123
inline constexpr int kQuote = 222;

inline constexpr int kCtrlF8 = kCtrl + kF1 + 7;    // 631: opens the rights editor
inline constexpr int kCtrlQuote = kCtrl + kQuote;  // 734: the history (ditto) key
}  // namespace key

// "Ctrl+F8", "Insert", "A", "MouseLeft2"; a code without a name is its number.
std::string KeyName(int code);
// The reverse of KeyName, case-insensitive; a number of two or more digits is taken as the
// code, a single character as its key.
std::optional<int> ParseKey(std::string_view name);

}  // namespace runtime
