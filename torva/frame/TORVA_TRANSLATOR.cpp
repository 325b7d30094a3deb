// TORVA:TRANSLATOR: the module's translator, for its host. The host loads the module with
// dlopen and never links it, so this is its one way to the translator that every window
// of the module adds: through it the host chooses English or Indonesian and shows its own
// menus in the same words as the windows.

#include "torva/frame/ModuleExports.h"
#include "torva/frame/ModuleObjects.h"

namespace torva {
namespace {

core::ProcedureValue Exported(std::span<const core::ProcedureValue>) {
  return static_cast<void*>(&Translator());
}

const ExportRegistration kExport("TORVA:TRANSLATOR", "(),*TranslatorClass", &Exported);

}  // namespace
}  // namespace torva
