#pragma once
// The dialog that copies every user of one transaction type to another type of the same
// side: the target is chosen from the side's types of the login's sites, the source
// itself left out, and the database's RPCopyRPTrTypeUsers does the copy. Runs on the
// calling thread.

#include <string_view>

#include "platform/core/FieldTypes.h"
#include "platform/quarn/SqlFailure.h"

namespace torva {

struct CopyTypeUsersProfile {
  const char* procedure;
  const char* resource;
  core::SHORT side;  // RPT1:RP_ of the types offered
  quarn::SqlFailure failure;
};

void CopyTypeUsers(const CopyTypeUsersProfile& profile, std::string_view fromType);

}  // namespace torva
