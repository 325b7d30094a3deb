#pragma once
// The update form of one user of a transaction type, as the AP and the AR side share it:
// the logins offered are those the access library lists that may work in the type's site
// and, unless types may go without an entity, in its entity; the chosen login's full
// name is shown. The type is the one in the RPTRType buffer. One per window, on its
// thread.

#include "platform/access/UsersQueue.h"
#include "platform/classlib/RelationManager.h"
#include "platform/runtime/Queue.h"
#include "torva/frame/FormWindow.h"

namespace torva {

struct TypeUserFormProfile {
  const char* procedure;
  const char* resource;
  // The form reads the type table itself (the AR side's form).
  bool opensTypes;
};

// Opens the form with the request in GlobalRequest; the outcome goes to GlobalResponse.
void RunTypeUserForm(const TypeUserFormProfile& profile);

}  // namespace torva
