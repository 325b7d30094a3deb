#include "platform/access/NewPasswordEntries.h"

#include <sodium.h>

#include <string>

#include "platform/access/Administration.h"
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
  // Compared character for character: padding rules do not apply to a password.
  server::Status saved = password_.View() != repeated_.View()
                             ? server::Status::Failure(std::string(kPasswordsDiffer))
                             : SetPassword(login, password_.View());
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

void WipePassword(NewPasswordEntries::PasswordBuffer& buffer) {
  // The text is the buffer's own, which it lends only as a const view.
  std::string& text = const_cast<std::string&>(buffer.Str());
  sodium_memzero(text.data(), text.capacity());
  buffer = std::string_view();
}

}  // namespace accesslib
