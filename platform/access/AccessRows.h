#pragma once
// Reading a login's row of DS_Users and its rights row of DS_Rights through their file
// managers, for the library's own calls. Uses this thread's DSU() and DSR() buffers.

#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"

namespace accesslib {

// The login as the library keys it: without the blanks a fixed-width login field pads it
// with.
std::string LoginKey(std::string_view login);

// Reads the row of the login into DSU(): 0, 35 when there is none, 90 with the driver's
// message in `error`.
int FetchUser(std::string_view login, std::string& error);

// The level of a login that exists and is not disabled; 0 otherwise.
int ActiveLevel(std::string_view login, std::string& error);

// The stored mask of the login for the window key (0 when none is stored); 90 and the
// driver's message in `error` when it cannot be read.
int FetchMask(std::string_view windowKey, std::string_view login, core::LONG& mask,
              std::string& error);

}  // namespace accesslib
