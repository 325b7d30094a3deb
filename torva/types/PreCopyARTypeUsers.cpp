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
  static const CopyTypeUsersProfile kProfile{.procedure = "PreCopyARTypeUsers",
                                             .resource = "torva$torva177",
                                             .side = 1,
                                             .failure = quarn::SqlFailure::Untitled()};
  CopyTypeUsers(kProfile, fromType);
}

}  // namespace torva
