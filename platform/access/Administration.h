#pragma once
// Keeping the library's users and rights: what the host, a set-up tool or the demo data
// calls to make logins, set their passwords and grant rights. The rights editor saves
// through SetRights too, after it has checked that a supervisor is working it. Each call
// writes at once through this thread's connection; thread-safe as the database is.

#include <string>
#include <string_view>

#include "platform/core/FieldTypes.h"
#include "server/drivers/Status.h"

namespace accesslib {

// The shortest password the library takes, and its refusal of a shorter one; the texts a
// window shows when a password is refused.
inline constexpr size_t kShortestPassword = 8;
inline constexpr std::string_view kPasswordTooShort = "A password has at least 8 characters.";
inline constexpr std::string_view kPasswordsDiffer = "The two passwords differ.";

struct UserDetails {
  std::string loginID;    // up to 128 characters
  std::string firstName;  // up to 40
  std::string lastName;   // up to 40
  int level = 0;          // 0 to 3; 3 is the supervisor
  bool disabled = false;
};

// Adds the login or changes its names, level and state; a password already set is kept.
server::Status SaveUser(const UserDetails& user);
// Sets or changes the login's password; only its salted hash is stored. A password of
// fewer than kShortestPassword characters is refused with kPasswordTooShort.
server::Status SetPassword(std::string_view login, std::string_view password);
// The rights of the login in the window of the key: bit n for position n of its list.
server::Status SetRights(std::string_view windowKey, std::string_view login, core::LONG mask);

}  // namespace accesslib
