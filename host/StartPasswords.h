#pragma once
// The passwords a scripted run gives in TORVA_ADMIN_PASSWORD and TORVA_CLERK_PASSWORD,
// taken out of the environment as the host starts, on every run, so that no program it
// starts (the printer's lp among them) inherits them; held until the set-up of a new
// database takes them. Each is handed out once, and what is held is wiped when it is
// handed out or the object goes. Belongs to one thread.

#include <optional>
#include <string>

namespace host {

inline constexpr const char* kAdminPasswordVariable = "TORVA_ADMIN_PASSWORD";
inline constexpr const char* kClerkPasswordVariable = "TORVA_CLERK_PASSWORD";

class StartPasswords {
 public:
  // Takes both variables out of the environment; an unset one gives none.
  static StartPasswords FromEnvironment();

  StartPasswords() = default;
  StartPasswords(StartPasswords&& other) noexcept;
  StartPasswords& operator=(StartPasswords&& other) noexcept;
  StartPasswords(const StartPasswords&) = delete;
  StartPasswords& operator=(const StartPasswords&) = delete;
  ~StartPasswords();

  // The administrator's and the clerk's password, once; none when not given or taken.
  std::optional<std::string> TakeAdministrator();
  std::optional<std::string> TakeClerk();

 private:
  void Wipe();

  std::optional<std::string> administrator_;
  std::optional<std::string> clerk_;
};

}  // namespace host
