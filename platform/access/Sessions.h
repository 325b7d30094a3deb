#pragma once
// The logins the access library knows, by handle. A login opens a session and gets its
// number, which the suite keeps in the data module's AppNumQueue; every ds_ call is given
// that number and answers for its login. 0, or the number of a closed session, is nobody.
// Process-wide; thread-safe.

#include <optional>
#include <string>

#include "platform/core/FieldTypes.h"

namespace accesslib {

// A new session of the login; its handle is never 0 and never given out twice.
core::LONG OpenSession(std::string loginID);
// The login of the session, or none.
std::optional<std::string> SessionLogin(core::LONG handle);
void CloseSession(core::LONG handle);

}  // namespace accesslib
