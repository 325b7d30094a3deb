#pragma once
// Logging a user in and out: what the host calls with what the user typed. A successful
// login fills this thread's AppNumQueue, through which every ds_ call knows the login.
// The refusal never says whether the login or the password was wrong.

#include <string_view>

#include "server/drivers/Status.h"

namespace accesslib {

inline constexpr std::string_view kLoginRefused = "The login or the password is not correct.";

// Checks the password against the login's stored hash; a login without a password, or
// a disabled one, is refused as a wrong password is. A hash made with older costs is
// made again with the library's present ones.
server::Status LogIn(std::string_view login, std::string_view password);
void LogOut();

}  // namespace accesslib
