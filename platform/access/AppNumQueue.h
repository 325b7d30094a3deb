#pragma once
// The handle through which the access library knows who is logged in (AppNumQueue): set
// by a successful LogIn and cleared by LogOut, and handed to every ds_ call that answers
// for the current login. Each thread has its own: a login's windows all run on the
// thread that logged it in.

#include <string>

#include "platform/core/FieldTypes.h"

namespace accesslib {

struct LoginHandle {
  std::string loginID;  // empty: nobody is logged in
  // As they were at the login; the rights calls read the user's row again each time, so
  // that a change of level or a disabled account takes effect at once.
  std::string firstName;
  std::string lastName;
  core::SHORT level = 0;

  bool IsLoggedIn() const { return !loginID.empty(); }
};

LoginHandle& AppNumQueue();

}  // namespace accesslib
