// PRECOPYARTYPEUSERS: copies the users of an AR type to another AR type
// (PreCopyARTypeUsers), opened from the AR tab's Copy Users button.

#include "torva/frame/ModuleExports.h"
#include "torva/types/CopyTypeUsers.h"
#include "torva/types/TypeWindows.h"

namespace torva {
namespace {

const ExportRegistration kExport("PRECOPYARTYPEUSERS", "(STRING)",
                                 &ExportedTextWindow<&PRECOPYARTYPEUSERS>);

}  // namespace

void PRECOPYARTYPEUSERS(std::string_view fromType) {
  static const DialogProfile kProfile = CopyTypeUsersProfile("PreCopyARTypeUsers", "torva$torva177", 1);
  static const CopyTypeUsersSide kSide{.side = 1, .failure = quarn::SqlFailure::Untitled()};
  CopyTypeUsers(kProfile, kSide, fromType);
}

}  // namespace torva
