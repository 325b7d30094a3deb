#pragma once
// The update form of one user of a transaction type, as the AP and the AR side share it:
// the logins offered are those the access library lists that may work in the type's site
// and, unless types may go without an entity, in its entity; the chosen login's full
// name is shown. The type is the one in the RPTRType buffer. One per window, on its
// thread.

#include <string_view>
#include <vector>

#include "torva/frame/WindowProfile.h"

namespace torva {

// The profile both sides' forms have, with the side's own name and resource and the tables
// it opens besides the users (the AR side's form reads the type table itself).
FormProfile TypeUserFormProfile(std::string_view procedure, std::string_view resource,
                                std::vector<std::string_view> files);

// Opens the form with the request in GlobalRequest; the outcome goes to GlobalResponse.
void RunTypeUserForm(const FormProfile& profile);

}  // namespace torva
