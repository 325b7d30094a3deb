#pragma once
// A user's login to the suite, as the login window makes it: the password checked by
// the access library, which opens a session, and then what the login may choose to work
// in. A login that may work in no site, no entity or no open period is refused as well,
// and its session closed again, so that nothing opens for it. Uses the calling thread's
// connection; a plain value type once made.

#include <string>
#include <string_view>

#include "host/LoginChoices.h"
#include "host/LoginContext.h"
#include "platform/core/Result.h"

namespace host {

class UserLogin {
 public:
  static core::Result<UserLogin> Open(std::string_view login, std::string_view password);

  const std::string& Login() const { return login_; }
  core::LONG Session() const { return session_; }
  const LoginChoices& Choices() const { return choices_; }

  // The context of the chosen site, entity and period (indexes into Choices()), on the
  // working date.
  LoginContext Context(size_t site, size_t entity, size_t period, core::Date date) const;
  // Ends the session with the access library.
  void Close() const;

 private:
  UserLogin(std::string login, core::LONG session, LoginChoices choices)
      : login_(std::move(login)), session_(session), choices_(std::move(choices)) {}
  std::string login_;
  core::LONG session_;
  LoginChoices choices_;
};

}  // namespace host
