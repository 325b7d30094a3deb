#pragma once
// The access library's list of users as ds_UsersEx fills it: one entry per login in the
// order of their names, with its two name parts, its level and a status that is -1 for
// a login to skip (a disabled one). A queue, so that a list or drop list can show it.
// Belongs to the thread that fills it.

#include "platform/core/FieldTypes.h"
#include "platform/runtime/Queue.h"

namespace accesslib {

inline constexpr core::LONG kSkippedUser = -1;

struct UserEntry {
  core::CSTRING<129> LoginName;
  core::STRING<40> FirstName;
  core::STRING<40> LastName;
  core::LONG Status = 0;  // 0, or kSkippedUser
  core::SHORT Level = 0;
};

class UsersQueue : public runtime::Queue<UserEntry> {
 public:
  UsersQueue()
      : Queue({{"LoginName", &UserEntry::LoginName},
               {"FirstName", &UserEntry::FirstName},
               {"LastName", &UserEntry::LastName},
               {"Status", &UserEntry::Status},
               {"Level", &UserEntry::Level}}) {}
};

}  // namespace accesslib
