#include "platform/access/UserRows.h"

#include "platform/access/Access.h"

namespace accesslib {

void UserRows::Load() {
  UsersQueue all;
  ds_UsersEx(all);
  Free();
  for (size_t i = 1; i <= all.Records(); ++i) {
    const UserEntry& entry = all[i];
    if (entry.Status == kSkippedUser) continue;
    std::string name = entry.FirstName.Clipped();
    if (!entry.LastName.IsBlank()) name += (name.empty() ? "" : " ") + entry.LastName.Clipped();
    UserRow row;
    row.login = entry.LoginName.Str();
    row.name.AssignCut(name);
    row.level = entry.Level;
    Add(row);
  }
}

}  // namespace accesslib
