#include "platform/quarn/IniFiles.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "platform/classlib/INIClass.h"
#include "platform/core/Text.h"

namespace quarn {
namespace {

// ".\AP.INI", "./ap.ini" and "AP.INI" all name the file AP.INI of the working folder.
std::string FileKey(std::string_view file) {
  std::string name(core::Trim(file));
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  while (name.starts_with("./")) name.erase(0, 2);
  return core::Upper(name);
}

}  // namespace

classlib::INIClass& SharedIniFile(std::string_view file) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<classlib::INIClass>> files;
  std::lock_guard lock(mutex);
  std::unique_ptr<classlib::INIClass>& slot = files[FileKey(file)];
  if (!slot) {
    slot = std::make_unique<classlib::INIClass>();
    slot->Init(file);
  }
  return *slot;
}

std::string GETINI(std::string_view section, std::string_view entry, std::string_view fallback,
                   std::string_view file) {
  return SharedIniFile(file).Fetch(section, entry, fallback);
}

bool PUTINI(std::string_view section, std::string_view entry, std::string_view value,
            std::string_view file) {
  classlib::INIClass& ini = SharedIniFile(file);
  // A new file takes the name as its first writer spells it.
  std::error_code ec;
  if (!std::filesystem::exists(ini.Path(), ec)) ini.Init(file);
  return ini.Update(section, entry, value);
}

}  // namespace quarn
