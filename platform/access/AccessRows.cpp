#include "platform/access/AccessRows.h"

#include "platform/access/AccessTables.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"

namespace accesslib {

std::string LoginKey(std::string_view login) {
  return std::string(core::Trim(login));
}

int FetchUser(std::string_view login, std::string& error) {
  classlib::FileManager& users = classlib::FileManager::ForFile(kUsersFile);
  std::string key = LoginKey(login);
  if (key.empty() || !decltype(DSU().LoginID)::Fits(key)) return classlib::kRecordNotFound;
  users.ClearBuffer();
  DSU().LoginID = key;
  int code = users.TryFetch("PK");
  if (code == classlib::kFileSystemError) error = users.ErrorMessage();
  return code;
}

int ActiveLevel(std::string_view login, std::string& error) {
  if (FetchUser(login, error) != classlib::kNoError || DSU().Disabled != 0) return 0;
  return DSU().Level;
}

int FetchMask(std::string_view windowKey, std::string_view login, core::LONG& mask,
              std::string& error) {
  mask = 0;
  std::string key(core::Trim(windowKey));
  std::string who = LoginKey(login);
  if (key.empty() || !decltype(DSR().WindowKey)::Fits(key) || !decltype(DSR().LoginID)::Fits(who)) {
    return classlib::kNoError;
  }
  classlib::FileManager& rights = classlib::FileManager::ForFile(kRightsFile);
  rights.ClearBuffer();
  DSR().WindowKey = key;
  DSR().LoginID = who;
  int found = rights.TryFetch("PK");
  if (found == classlib::kFileSystemError) {
    error = rights.ErrorMessage();
    return found;
  }
  if (found == classlib::kNoError) mask = DSR().Mask;
  return classlib::kNoError;
}

}  // namespace accesslib
