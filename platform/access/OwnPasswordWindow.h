#pragma once
// The window in which a login changes its own password: its login shown, the current
// password, which must match the stored hash, and the new one twice. A refusal says why
// and changes nothing; the window stays open for another try. OK with everything right
// saves the new password through SetPassword and closes the window. On the window's
// thread.

#include <string>

#include "platform/access/NewPasswordEntries.h"
#include "platform/classlib/WindowManager.h"
#include "platform/core/FieldTypes.h"
#include "platform/runtime/Window.h"

namespace accesslib {

class OwnPasswordWindow : public classlib::WindowManager {
 public:
  explicit OwnPasswordWindow(std::string login);
  ~OwnPasswordWindow() override;

  int Init() override;
  int TakeAccepted() override;

 private:
  // Checks and saves what was typed; false, the user told why, when nothing changed.
  bool Save();
  void WipeCurrent();

  runtime::Window window_{"access$passwords", "P1$OWNPASSWORD"};
  std::string login_;
  core::CSTRING<129> loginShown_;
  NewPasswordEntries::PasswordBuffer current_;
  NewPasswordEntries entries_{window_};
};

}  // namespace accesslib
