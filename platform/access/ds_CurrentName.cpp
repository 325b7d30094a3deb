/*
 * Builds a display name for the session's user from first and last name, falling back to the
 * login, or to an empty string without a login.
 */
#include "platform/access/Access.h"
#include "platform/access/AccessMessages.h"
#include "platform/access/AccessRows.h"
#include "platform/access/AccessTables.h"
#include "platform/access/Sessions.h"
#include "platform/classlib/FileErrors.h"

namespace accesslib {

std::string ds_CurrentName(core::LONG appNumQueue) {
  std::optional<std::string> login = SessionLogin(appNumQueue);
  if (!login) return "";
  std::string error;
  int found = FetchUser(*login, error);
  if (found == classlib::kFileSystemError) ShowFileError(error);
  if (found != classlib::kNoError) return *login;
  std::string name = DSU().FirstName.Clipped();
  std::string last = DSU().LastName.Clipped();
  // The space goes in only between two names: "Ann" and "Lee" give "Ann Lee", an empty first name
  // gives "Lee".
  if (!last.empty()) name += (name.empty() ? "" : " ") + last;
  return name.empty() ? *login : name;
}

}  // namespace accesslib
