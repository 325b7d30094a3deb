#include "platform/access/AccessRows.h"
#include "platform/access/AccessTables.h"
#include "platform/access/Administration.h"
#include "platform/classlib/FileManager.h"

namespace accesslib {

server::Status SaveUser(const UserDetails& user) {
  using server::Status;
  std::string login = LoginKey(user.loginID);
  if (login.empty()) return Status::Failure("A login needs a name.");
  if (!decltype(DSU().LoginID)::Fits(login)) {
    return Status::Failure("A login name has at most 128 characters.");
  }
  if (!decltype(DSU().FirstName)::Fits(user.firstName) ||
      !decltype(DSU().LastName)::Fits(user.lastName)) {
    return Status::Failure("A first or last name has at most 40 characters.");
  }
  if (user.level < 0 || user.level > kSupervisorLevel) {
    return Status::Failure("A level is 0 to " + std::to_string(kSupervisorLevel) + ".");
  }
  std::string error;
  int found = FetchUser(login, error);
  if (found == classlib::kFileSystemError) return Status::Failure(error);
  classlib::FileManager& users = classlib::FileManager::ForFile(kUsersFile);
  if (found != classlib::kNoError) {
    users.ClearBuffer();
    DSU().LoginID = login;
  }
  DSU().FirstName = user.firstName;
  DSU().LastName = user.lastName;
  DSU().Level = static_cast<core::SHORT>(user.level);
  DSU().Disabled = user.disabled ? 1 : 0;
  int written = found == classlib::kNoError ? users.TryUpdate() : users.TryInsert();
  if (written != classlib::kNoError) return Status::Failure(users.ErrorMessage());
  return Status::Ok();
}

}  // namespace accesslib
