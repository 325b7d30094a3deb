#include "platform/access/OwnPasswordWindow.h"

#include "platform/access/AccessMessages.h"
#include "platform/access/AccessRows.h"
#include "platform/access/AccessTables.h"
#include "platform/access/Administration.h"
#include "platform/access/PasswordHash.h"
#include "platform/access/Passwords.h"
#include "platform/classlib/FileErrors.h"
#include "platform/runtime/MessageBox.h"

namespace accesslib {

OwnPasswordWindow::OwnPasswordWindow(std::string login) : login_(std::move(login)) {
  window_.Bind("LOC:Login", loginShown_);
  window_.Bind("LOC:Current", current_);
}

OwnPasswordWindow::~OwnPasswordWindow() {
  WipePassword(current_);
}

int OwnPasswordWindow::Init() {
  if (int result = WindowManager::Init(); result != classlib::level::kBenign) return result;
  loginShown_.AssignCut(login_);
  AddItem(window_.Equate("?Cancel"), runtime::kRequestCancelled);
  Open(window_);
  window_["?Rule"].SetText(std::string(kPasswordTooShort));
  firstField = window_.Equate("?Current");
  SetAlerts();
  return classlib::level::kBenign;
}

int OwnPasswordWindow::TakeAccepted() {
  if (window_.Field() == window_.Equate("?OK") && Save()) {
    response = runtime::kRequestCompleted;
    window_.Post(runtime::event::kCloseWindow);
  }
  return WindowManager::TakeAccepted();
}

void OwnPasswordWindow::WipeCurrent() {
  WipePassword(current_);
  window_.Display();
  window_.Select(window_.Equate("?Current"));
}

bool OwnPasswordWindow::Save() {
  window_.Update();
  std::string error;
  int found = FetchUser(login_, error);
  if (found == classlib::kFileSystemError) {
    ShowFileError(error);
    return false;
  }
  bool right = found == classlib::kNoError && DSU().Disabled == 0 &&
               VerifyPassword(DSU().PasswordHash.View(), current_.View());
  if (!right) {
    runtime::Message(kCurrentPasswordWrong, window_.Caption(), runtime::icon::kExclamation);
    entries_.Wipe();
    WipeCurrent();
    return false;
  }
  if (!entries_.SaveFor(login_)) return false;
  WipeCurrent();
  runtime::Message(kOwnPasswordChanged, window_.Caption(), runtime::icon::kAsterisk);
  return true;
}

}  // namespace accesslib
