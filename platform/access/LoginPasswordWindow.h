#pragma once
// The supervisor's window for the passwords of others: the logins that may log in, and a
// new password twice for the one chosen. Set Password saves it through SetPassword and
// keeps the window open for the next login. Only a supervisor works it (SetLoginPassword
// checks before it opens, and each save checks again). Nothing in it shows a stored
// hash or password. On the window's thread.

#include "platform/access/NewPasswordEntries.h"
#include "platform/access/UserRows.h"
#include "platform/classlib/WindowManager.h"
#include "platform/core/FieldTypes.h"
#include "platform/runtime/Window.h"

namespace accesslib {

class LoginPasswordWindow : public classlib::WindowManager {
 public:
  // The window works for the login of the session handle.
  explicit LoginPasswordWindow(core::LONG appNumQueue);

  int Init() override;
  int TakeAccepted() override;

 private:
  void SaveChosen();

  core::LONG appNumQueue_;
  runtime::Window window_{"access$passwords", "P1$LOGINPASSWORD"};
  UserRows users_;
  NewPasswordEntries entries_{window_};
};

}  // namespace accesslib
