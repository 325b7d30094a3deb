#pragma once
// The dialog that copies every user of one transaction type to another type of the same
// side: the target is chosen from the side's types of the login's sites, the source
// itself left out, and the database's RPCopyRPTrTypeUsers does the copy. Runs on the
// calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/SqlFailure.h"
#include "torva/frame/WindowProfile.h"

namespace torva {

struct CopyTypeUsersSide {
  core::SHORT side;  // RPT1:RP_ of the types offered
  quarn::SqlFailure failure;
};

// The profile both sides' dialogs have, with the side's own name and resource.
DialogProfile CopyTypeUsersProfile(std::string_view procedure, std::string_view resource,
                                   core::SHORT side);

void CopyTypeUsers(const DialogProfile& profile, const CopyTypeUsersSide& side,
                   std::string_view fromType);

}  // namespace torva
