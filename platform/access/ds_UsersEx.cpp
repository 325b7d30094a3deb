/*
 * Refills the caller's queue with one entry per user record, read in the order of key PK, and
 * returns the number of entries.
 */
#include "platform/access/Access.h"
#include "platform/access/AccessMessages.h"
#include "platform/access/AccessTables.h"
#include "platform/classlib/FileManager.h"

namespace accesslib {

size_t ds_UsersEx(UsersQueue& users) {
  users.Free();
  classlib::FileManager& file = classlib::FileManager::ForFile(kUsersFile);
  file.Set("PK");
  int code = classlib::kNoError;
  while ((code = file.TryNext()) == classlib::kNoError) {
    UserEntry entry;
    entry.LoginName = DSU().LoginID.Str();
    entry.FirstName = DSU().FirstName.Str();
    entry.LastName = DSU().LastName.Str();
    entry.Status = DSU().Disabled != 0 ? kSkippedUser : 0;
    entry.Level = DSU().Level;
    users.Add(entry);
  }
  // Any code but kNoError ends the loop, and only a file system error is shown; entries read
  // before it stay in the queue.
  if (code == classlib::kFileSystemError) ShowFileError(file.ErrorMessage());
  return users.Records();
}

}  // namespace accesslib
