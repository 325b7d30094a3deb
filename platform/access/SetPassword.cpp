#include "platform/access/AccessRows.h"
#include "platform/access/AccessTables.h"
#include "platform/access/Administration.h"
#include "platform/access/PasswordHash.h"
#include "platform/classlib/FileManager.h"

namespace accesslib {

server::Status SetPassword(std::string_view login, std::string_view password) {
  using server::Status;
  if (password.size() < kShortestPassword) return Status::Failure(std::string(kPasswordTooShort));
  auto hash = HashPassword(password);
  if (!hash) return Status::Failure(hash.Error());
  std::string error;
  int found = FetchUser(login, error);
  if (found == classlib::kFileSystemError) return Status::Failure(error);
  if (found != classlib::kNoError) {
    return Status::Failure("There is no login " + LoginKey(login) + ".");
  }
  DSU().PasswordHash = *hash;
  classlib::FileManager& users = classlib::FileManager::ForFile(kUsersFile);
  if (users.TryUpdate() != classlib::kNoError) return Status::Failure(users.ErrorMessage());
  return Status::Ok();
}

}  // namespace accesslib
