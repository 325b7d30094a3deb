#pragma once
// The logins a window of the library lists: every login that may log in (disabled ones
// left out), in the order of their names, with its name and level. A queue, so that a
// list shows it. Belongs to the thread that fills it.

#include "platform/core/FieldTypes.h"
#include "platform/runtime/Queue.h"

namespace accesslib {

struct UserRow {
  core::CSTRING<129> login;
  core::CSTRING<82> name;  // first and last name with a blank between
  core::SHORT level = 0;
};

class UserRows : public runtime::Queue<UserRow> {
 public:
  UserRows()
      : Queue({{"Login", &UserRow::login}, {"Name", &UserRow::name}, {"Level", &UserRow::level}}) {}

  // Fills the queue from the library's list of users, freeing what it held.
  void Load();
};

}  // namespace accesslib
