#pragma once
// A new password as a window of the library takes it: typed twice, into two password
// entries whose use variables (LOC:NewPassword and LOC:Repeated) are kept here, and saved
// through SetPassword exactly as typed, a trailing blank included, as the login takes it.
// The buffers are wiped in place after every attempt and when they go, so that no typed
// password outlives its use. Belongs to the window it is bound to.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/runtime/Window.h"

namespace accesslib {

class NewPasswordEntries {
 public:
  // As long as the entries' picture lets a password be.
  static constexpr size_t kLongest = 64;
  // The use variable of a password entry: kept as typed, without padding, since a blank
  // at the end is part of the password.
  using PasswordBuffer = core::CSTRING<kLongest + 1>;

  explicit NewPasswordEntries(runtime::Window& window);
  ~NewPasswordEntries();
  NewPasswordEntries(const NewPasswordEntries&) = delete;
  NewPasswordEntries& operator=(const NewPasswordEntries&) = delete;

  // Takes what was typed (the window updated first) as the login's password. The entries
  // are wiped either way; when they differ or SetPassword refuses, the user is told why in
  // a message under the window's caption, and false means nothing changed.
  bool SaveFor(std::string_view login);
  // Blanks both entries and shows them so; the focus goes to the first.
  void Wipe();

 private:
  runtime::Window& window_;
  PasswordBuffer password_;
  PasswordBuffer repeated_;
};

// Overwrites a password buffer in place, then empties it.
void WipePassword(NewPasswordEntries::PasswordBuffer& buffer);

}  // namespace accesslib
