#pragma once
// The library's password windows, which the host offers in its menus: a login changes
// its own password, proving the current one first; a supervisor gives any login a new
// password (a login made without one, or one whose password was forgotten). Both check
// who works them from the session handle (the data module's AppNumQueue), show no
// password and no stored hash, and wipe what was typed once it has been used. Each
// returns when its window closes. On the window's thread.

#include <string_view>

#include "platform/core/FieldTypes.h"

namespace accesslib {

inline constexpr std::string_view kCurrentPasswordWrong = "The current password is not correct.";
inline constexpr std::string_view kOwnPasswordChanged = "Your password has been changed.";

// The logged-in user's own password: the current one, then the new one twice. Nobody
// logged in, or a disabled login, gets the library's "AccessRestricted" message instead.
void ChangeOwnPassword(core::LONG appNumQueue);

// A new password for a login the supervisor chooses from the list of logins. Any other
// login gets the library's "SupervisorOnly" message and no window.
void SetLoginPassword(core::LONG appNumQueue);

}  // namespace accesslib
