#include "platform/access/NewPasswordEntries.h"

#include "platform/access/Administration.h"
#include "platform/core/Text.h"
#include "platform/runtime/MessageBox.h"

namespace accesslib {

NewPasswordEntries::NewPasswordEntries(runtime::Window& window) : window_(window) {
  window_.Bind("LOC:NewPassword", password_);
  window_.Bind("LOC:Repeated", repeated_);
}

NewPasswordEntries::~NewPasswordEntries() {
  WipePassword(password_);
  WipePassword(repeated_);
}

bool NewPasswordEntries::SaveFor(std::string_view login) {
  server::Status saved = password_ != repeated_
                             ? server::Status::Failure(std::string(kPasswordsDiffer))
                             : SetPassword(login, core::Clip(password_.View()));
  Wipe();
  if (!saved) runtime::Message(saved.Message(), window_.Caption(), runtime::icon::kExclamation);
  return static_cast<bool>(saved);
}

void NewPasswordEntries::Wipe() {
  WipePassword(password_);
  WipePassword(repeated_);
  if (!window_.IsOpen()) return;
  window_.Display();
  window_.Select(window_.Equate("?NewPassword"));
}

}  // namespace accesslib
