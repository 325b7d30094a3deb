#include "platform/access/AccessRows.h"
#include "platform/access/AccessTables.h"
#include "platform/access/Administration.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/Text.h"

namespace accesslib {

server::Status SetRights(std::string_view windowKey, std::string_view login, core::LONG mask) {
  using server::Status;
  std::string key(core::Trim(windowKey));
  if (key.empty() || !decltype(DSR().WindowKey)::Fits(key)) {
    return Status::Failure("A window key has 1 to 100 characters.");
  }
  std::string error;
  int user = FetchUser(login, error);
  if (user == classlib::kFileSystemError) return Status::Failure(error);
  if (user != classlib::kNoError)
    return Status::Failure("There is no login " + LoginKey(login) + ".");

  classlib::FileManager& rights = classlib::FileManager::ForFile(kRightsFile);
  rights.ClearBuffer();
  DSR().WindowKey = key;
  DSR().LoginID = LoginKey(login);
  int found = rights.TryFetch("PK");
  if (found == classlib::kFileSystemError) return Status::Failure(rights.ErrorMessage());
  DSR().WindowKey = key;  // a fetch that found nothing leaves the buffer as it was
  DSR().LoginID = LoginKey(login);
  DSR().Mask = mask;
  int written = found == classlib::kNoError ? rights.TryUpdate() : rights.TryInsert();
  if (written != classlib::kNoError) return Status::Failure(rights.ErrorMessage());
  return Status::Ok();
}

}  // namespace accesslib
