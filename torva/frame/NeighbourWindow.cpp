/*
 * Looks the name up among the module's exports first and its internal windows second, then runs
 * the entry found with the given arguments. An export hides an internal window of the same name,
 * even when its own entry is null.
 */
#include "torva/frame/NeighbourWindow.h"

#include <string>

#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/ModuleExports.h"

namespace torva {

bool OpenNeighbour(std::string_view name, std::span<const core::ProcedureValue> arguments) {
  const core::ExportedProcedure* procedure = ModuleExports().Find(name);
  if (procedure == nullptr) procedure = ModuleInternalWindows().Find(name);
  if (procedure == nullptr || procedure->entry == nullptr) {
    runtime::Message(std::string(kWindowNotAvailable) + std::string(name), "Information",
                     runtime::icon::kAsterisk);
    runtime::GlobalResponse() = runtime::kRequestCancelled;
    return false;
  }
  procedure->entry(arguments);
  return true;
}

}  // namespace torva
