#include "platform/access/Access.h"
#include "platform/access/AccessMessages.h"
#include "platform/access/AccessRows.h"
#include "platform/access/AccessTables.h"
#include "platform/classlib/FileErrors.h"

namespace accesslib {

std::string ds_CurrentName(const LoginHandle& handle) {
  if (!handle.IsLoggedIn()) return "";
  std::string error;
  int found = FetchUser(handle.loginID, error);
  if (found == classlib::kFileSystemError) ShowFileError(error);
  if (found != classlib::kNoError) return handle.loginID;
  std::string name = DSU().FirstName.Clipped();
  std::string last = DSU().LastName.Clipped();
  if (!last.empty()) name += (name.empty() ? "" : " ") + last;
  return name.empty() ? handle.loginID : name;
}

}  // namespace accesslib
