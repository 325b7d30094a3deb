#include "platform/quarn/IniObject.h"

#include "platform/classlib/INIClass.h"
#include "platform/quarn/IniFiles.h"

namespace quarn {

std::optional<std::string> IniObject::TryFetch(std::string_view section,
                                               std::string_view entry) const {
  if (file_.empty()) return std::nullopt;
  return SharedIniFile(file_).TryFetch(section, entry);
}

std::string IniObject::Fetch(std::string_view section, std::string_view entry,
                             std::string_view fallback) const {
  return TryFetch(section, entry).value_or(std::string(fallback));
}

bool IniObject::Update(std::string_view section, std::string_view entry, std::string_view value) {
  return !file_.empty() && SharedIniFile(file_).Update(section, entry, value);
}

IniObject& INIMGR2() {
  thread_local IniObject object;
  return object;
}

IniObject& PPINI() {
  thread_local IniObject object(".\\PP.INI");
  return object;
}

}  // namespace quarn
