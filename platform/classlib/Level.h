#pragma once
// The levels the class library's methods return: 0 goes on, 3 is fatal (ends the window's
// event loop), 4 cancels, 5 notifies (the event is handled: stop handling it). Constants.

namespace classlib {

namespace level {
inline constexpr int kBenign = 0;
inline constexpr int kUser = 1;
inline constexpr int kProgram = 2;
inline constexpr int kFatal = 3;
inline constexpr int kCancel = 4;
inline constexpr int kNotify = 5;
}  // namespace level

}  // namespace classlib
