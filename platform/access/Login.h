#pragma once
// Logging a user in and out: what the host calls with what the user typed. A successful
// login opens a session of the library and answers its handle, which the host keeps in
// the data module's AppNumQueue for every ds_ call. The refusal never says whether the
// login or the password was wrong.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/core/Result.h"

namespace accesslib {

inline constexpr std::string_view kLoginRefused = "The login or the password is not correct.";

// Checks the password against the login's stored hash; a login without a password, or a
// disabled one, is refused as a wrong password is. A hash made with older costs is made
// again with the library's present ones.
core::Result<core::LONG> LogIn(std::string_view login, std::string_view password);
// Ends the session of the handle; its number then stands for nobody.
void LogOut(core::LONG appNumQueue);

}  // namespace accesslib
