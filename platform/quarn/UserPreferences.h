#pragma once
// The user preferences of a login and where they live: in the suite's per-login store
// when the company setting QEV_UserLimited is 1, otherwise in an INI file of the working
// folder that everyone working there shares. The home is decided afresh at every load
// and save, so switching the setting makes the other home's values invisible without
// copying them. Values travel as text: numbers as their digits, codes as stored (with
// their trailing blanks). Used on the calling thread; the login is GLO:CurrentLogin.

#include <string>
#include <string_view>

#include "platform/core/Value.h"
#include "platform/runtime/ValueAccess.h"

namespace quarn {

// Where a module keeps its preferences: its name in the per-login store ("AP", "IN")
// and its INI file (".\AP.INI", ".\IN.INI").
struct PreferenceHome {
  std::string module;
  std::string iniFile;
};

PreferenceHome APPreferences();
PreferenceHome INPreferences();

// True when QEV_UserLimited is 1: the per-login store is the home.
bool PreferencesPerLogin();

class UserPreferences {
 public:
  explicit UserPreferences(PreferenceHome home) : home_(std::move(home)) {}

  // Loads the key of the section into the variable. From the per-login store a login
  // without a value keeps what the variable holds; from the INI file a missing file or
  // entry gives iniDefault, and a text that is no number gives a number 0. A value that
  // does not fit the variable leaves it as it was.
  template <typename T>
  void Load(std::string_view section, std::string_view key, T& variable,
            std::string_view iniDefault = "0") const {
    std::string text = LoadText(section, key, runtime::ReadValue(variable).AsText(), iniDefault);
    core::Value value{text};
    if (runtime::IsNumericVariable<T>() && !value.LooksNumeric()) value = core::Value(0);
    (void)runtime::AssignValue(variable, value);
  }
  // Saves the variable's value as text under the key of the section. False when the
  // home could not be written.
  template <typename T>
  bool Save(std::string_view section, std::string_view key, const T& variable) const {
    return SaveText(section, key, runtime::ReadValue(variable).AsText());
  }

  std::string LoadText(std::string_view section, std::string_view key, std::string_view current,
                       std::string_view iniDefault) const;
  bool SaveText(std::string_view section, std::string_view key, std::string_view value) const;

 private:
  PreferenceHome home_;
};

}  // namespace quarn
