// FARTRTYPEUSERS: adds, changes or removes one login of the AR type in the RPTRType
// buffer (fARTRTypeUsers), opened from the users list of the AR type form.

#include "torva/frame/ModuleExports.h"
#include "torva/types/TypeUserForm.h"
#include "torva/types/TypeWindows.h"

namespace torva {
namespace {

const ExportRegistration kExport("FARTRTYPEUSERS", "()", &ExportedWindow<&FARTRTYPEUSERS>);

}  // namespace

void FARTRTYPEUSERS() {
  static const FormProfile kProfile = TypeUserFormProfile("fARTRTypeUsers", "torva$torva176", {"RPTRTYPE"});
  RunTypeUserForm(kProfile);
}

}  // namespace torva
