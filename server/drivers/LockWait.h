#pragma once
// The wait for a lock that another connection holds, one setting for both engines: how
// long a statement waits by default (SQLite's busy handler, PostgreSQL's lock_timeout),
// and the failure it gives once the wait is over. Constants; thread-safe.

#include <chrono>
#include <string_view>

namespace server {

inline constexpr std::chrono::milliseconds kDefaultLockWait = std::chrono::seconds(30);

// What a statement fails with when another user's change kept it waiting too long, on
// either engine alike.
inline constexpr std::string_view kLockWaitOver =
    "the database is busy with another user's change; try again in a moment";

}  // namespace server
