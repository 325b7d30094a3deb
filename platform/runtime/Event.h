#pragma once
// The runtime's event numbers, as window procedures test them, and the record of one
// event taken from a window's queue. Plain constants and a plain value type.

#include <string>

namespace runtime {

namespace event {
// Field events: they name the control they happen to.
inline constexpr int kAccepted = 1;
inline constexpr int kNewSelection = 2;
inline constexpr int kScrollUp = 3;
inline constexpr int kScrollDown = 4;
inline constexpr int kPageUp = 5;
inline constexpr int kPageDown = 6;
inline constexpr int kScrollTop = 7;
inline constexpr int kScrollBottom = 8;
inline constexpr int kLocate = 9;
inline constexpr int kAlertKey = 15;
inline constexpr int kSelected = 257;
inline constexpr int kRejected = 259;
// The user clicked a column header of a list (the column: Control::PressedColumn).
inline constexpr int kHeaderPressed = 530;
// Window events.
inline constexpr int kCloseWindow = 513;
inline constexpr int kCloseDown = 514;
inline constexpr int kOpenWindow = 515;
inline constexpr int kLoseFocus = 517;
inline constexpr int kGainFocus = 518;
// The accept-all pass has passed every field: the window may complete its work.
inline constexpr int kCompleted = 521;
inline constexpr int kTimer = 523;
// The window's size changed (by the user, or by a restored placement).
inline constexpr int kSized = 561;
// Sent from outside the module to a list window: reload the list.
inline constexpr int kBrowseRefresh = 1023;
}  // namespace event

// A short name for messages and scripts: "Accepted", "CloseWindow", "1023".
std::string EventName(int number);

// One event as the window loop hands it out.
struct WindowEvent {
  int number = 0;
  int control = 0;             // 0 for a window event
  int keyCode = 0;             // the key of an alert-key event
  bool acceptAllPass = false;  // an accepted event of the accept-all pass
};

}  // namespace runtime
