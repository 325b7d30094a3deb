// FRPTRTYPEUSERS_AP: adds, changes or removes one login of the AP type in the RPTRType
// buffer (fRPTRTypeUsers_ap), opened from the users list of the AP type form.

#include "torva/frame/ModuleExports.h"
#include "torva/types/TypeUserForm.h"
#include "torva/types/TypeWindows.h"

namespace torva {
namespace {

const ExportRegistration kExport("FRPTRTYPEUSERS_AP", "()", &ExportedWindow<&FRPTRTYPEUSERS_AP>);

}  // namespace

void FRPTRTYPEUSERS_AP() {
  static const FormProfile kProfile = TypeUserFormProfile("fRPTRTypeUsers_ap", "torva$torva041", {});
  RunTypeUserForm(kProfile);
}

}  // namespace torva
