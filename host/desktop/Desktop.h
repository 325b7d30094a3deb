#pragma once
// One run of the desktop over a started module: a new database set up as the demo
// company first, then the login window, and after a login the login context set and the
// main window opened. The language the user chooses is kept in the host's INI file for
// the next run. The login's session ends with the object. Used on the GUI thread, with
// the Qt driver installed for it.

#include <memory>
#include <optional>

#include "host/HostTranslator.h"
#include "host/ModuleSession.h"
#include "host/StartPasswords.h"
#include "host/UserLogin.h"
#include "host/desktop/MainWindow.h"
#include "platform/core/Date.h"

namespace host::desktop {

class Desktop {
 public:
  // The section and entry of the host's INI file that keep the language.
  static constexpr std::string_view kSettingsSection = "TORVA";
  static constexpr std::string_view kLanguageEntry = "Language";

  // The passwords, when the run was given them, serve the set-up of a new database.
  Desktop(ModuleSession& session, HostTranslator& translator, gui::QtDriver* driver,
          StartPasswords passwords = {});
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // The language kept from the last run, if any.
  static std::optional<Language> SavedLanguage(const classlib::INIClass& settings);

  enum class SetUp { Ready, Declined, Failed };
  // A database without logins is set up as the demo company, with the administrator's
  // password the run was given (TORVA_ADMIN_PASSWORD) or, without it, from the user.
  // Declined or Failed (the user was told why) leave nothing to log in to.
  SetUp SetUpIfNew();
  // The login window; after a login the login context is set and the main window shown.
  // False when the user cancelled: nothing was opened and no context set.
  bool LogIn(core::Date today);

  MainWindow* Window() const { return window_.get(); }
  const std::optional<UserLogin>& Login() const { return login_; }

 private:
  void Tell(std::string_view title, const std::string& message) const;

  ModuleSession& session_;
  HostTranslator& translator_;
  gui::QtDriver* driver_;
  StartPasswords passwords_;
  std::optional<UserLogin> login_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace host::desktop
