#include "platform/access/LoginPasswordWindow.h"

#include "platform/access/Access.h"
#include "platform/access/AccessMessages.h"
#include "platform/access/AccessTables.h"
#include "platform/access/Administration.h"
#include "platform/runtime/MessageBox.h"

namespace accesslib {

LoginPasswordWindow::LoginPasswordWindow(core::LONG appNumQueue) : appNumQueue_(appNumQueue) {
  window_["?Logins"].SetFrom(users_);
}

int LoginPasswordWindow::Init() {
  if (int result = WindowManager::Init(); result != classlib::level::kBenign) return result;
  users_.Load();
  AddItem(window_.Equate("?Close"), runtime::kRequestCompleted);
  Open(window_);
  window_["?Rule"].SetText(std::string(kPasswordTooShort));
  if (users_.Records() > 0) window_["?Logins"].SetSelection(1);
  SetAlerts();
  return classlib::level::kBenign;
}

int LoginPasswordWindow::TakeAccepted() {
  if (window_.Field() == window_.Equate("?Set")) SaveChosen();
  return WindowManager::TakeAccepted();
}

void LoginPasswordWindow::SaveChosen() {
  window_.Update();
  size_t chosen = window_["?Logins"].Selection();
  if (ds_CurrentLevel(appNumQueue_) != kSupervisorLevel) {
    // The login lost its supervisor level while the window was open.
    entries_.Wipe();
    ds_SecwinMessage(kSupervisorOnly);
    return;
  }
  if (chosen == 0) {
    entries_.Wipe();
    return;
  }
  std::string login = users_[chosen].login.Str();
  if (!entries_.SaveFor(login)) return;
  runtime::Message("The password of " + login + " has been set.", window_.Caption(),
                   runtime::icon::kAsterisk);
}

}  // namespace accesslib
