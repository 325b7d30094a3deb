// PRECOPYAPTYPEUSER: copies the users of an AP type to another AP type
// (PreCopyAPTypeUser), opened from the Copy Users buttons of the type lists.

#include "torva/frame/ModuleExports.h"
#include "torva/types/CopyTypeUsers.h"
#include "torva/types/TypeWindows.h"

namespace torva {
namespace {

const ExportRegistration kExport("PRECOPYAPTYPEUSER", "(STRING)",
                                 &ExportedTextWindow<&PRECOPYAPTYPEUSER>);

}  // namespace

void PRECOPYAPTYPEUSER(std::string_view fromType) {
  static const DialogProfile kProfile = CopyTypeUsersProfile("PreCopyAPTypeUser", "torva$torva108", 0);
  static const CopyTypeUsersSide kSide{.side = 0, .failure = quarn::SqlFailure::FileError()};
  CopyTypeUsers(kProfile, kSide, fromType);
}

}  // namespace torva
