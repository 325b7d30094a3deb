// TORVA:KILL: the module's stop. Only the first call works, whether or not the module was
// started: it stops the data module, the general ledger and the inventory module in the
// order they were started.

#include "platform/quarn/QuarnModule.h"
#include "platform/siblings/SiblingModule.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ModuleStart.h"

namespace torva {
namespace {

bool killDone = false;

core::ProcedureValue Exported(std::span<const core::ProcedureValue>) {
  TORVA_KILL();
  return {};
}

const ExportRegistration kExport("TORVA:KILL", "()", &Exported);

}  // namespace

void TORVA_KILL() {
  if (killDone) return;
  killDone = true;
  quarn::QUARN_KILL();
  siblings::BUKRA_KILL();
  siblings::STOKA_KILL();
}

}  // namespace torva
