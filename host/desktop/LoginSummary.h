#pragma once
// What the main window shows of a login: the login and the site, entity and period it
// works in, each with its description, as the login window offered them. A plain value
// type.

#include <string>

namespace host::desktop {

struct LoginSummary {
  std::string login;
  std::string site, entity, period;
};

}  // namespace host::desktop
