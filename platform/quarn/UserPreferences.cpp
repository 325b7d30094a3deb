#include "platform/quarn/UserPreferences.h"

#include "platform/quarn/Globals.h"
#include "platform/quarn/IniFiles.h"
#include "platform/quarn/Settings.h"

namespace quarn {

PreferenceHome APPreferences() {
  return {"AP", ".\\AP.INI"};
}

PreferenceHome INPreferences() {
  return {"IN", ".\\IN.INI"};
}

bool PreferencesPerLogin() {
  return core::Value(GETCONFIG("QEV_UserLimited", "G", "G", "0")).AsNumber() == core::Decimal(1);
}

std::string UserPreferences::LoadText(std::string_view section, std::string_view key,
                                      std::string_view current, std::string_view iniDefault) const {
  if (PreferencesPerLogin()) {
    return GETPRESERVED(home_.module, GLO_CurrentLogin().View(), key, current, section);
  }
  return GETINI(section, key, iniDefault, home_.iniFile);
}

bool UserPreferences::SaveText(std::string_view section, std::string_view key,
                               std::string_view value) const {
  if (PreferencesPerLogin()) {
    return SETPRESERVED(home_.module, GLO_CurrentLogin().View(), key, value, section);
  }
  return PUTINI(section, key, value, home_.iniFile);
}

}  // namespace quarn
