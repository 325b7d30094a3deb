// FSELECTTRTYPE: opens the form of the side's transaction types, the AR form for side 1
// and the AP form for any other side; the form leaves the outcome in GlobalResponse.

#include "torva/frame/ModuleExports.h"
#include "torva/types/TypeWindows.h"

namespace torva {
namespace {

core::ProcedureValue Exported(std::span<const core::ProcedureValue> arguments) {
  FSELECTTRTYPE(static_cast<core::SHORT>(core::NumberArgument(arguments, 0)));
  return {};
}

const ExportRegistration kExport("FSELECTTRTYPE", "(SHORT)", &Exported);

}  // namespace

void FSELECTTRTYPE(core::SHORT side) {
  if (side == 1) {
    FARTRTYPE();
  } else {
    FAPTRTYPE();
  }
}

}  // namespace torva
