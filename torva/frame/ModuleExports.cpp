#include "torva/frame/ModuleExports.h"

namespace torva {

core::ExportTable& ModuleExports() {
  static core::ExportTable table;
  return table;
}

ExportRegistration::ExportRegistration(std::string name, std::string signature,
                                       core::ProcedureEntry entry) {
  ModuleExports().Add({std::move(name), std::move(signature), entry});
}

core::ExportTable& ModuleInternalWindows() {
  static core::ExportTable table;
  return table;
}

InternalRegistration::InternalRegistration(std::string name, std::string signature,
                                           core::ProcedureEntry entry) {
  ModuleInternalWindows().Add({std::move(name), std::move(signature), entry});
}

core::ProcedureValue CallExported(std::string_view name,
                                  std::span<const core::ProcedureValue> arguments) {
  const core::ExportedProcedure* procedure = ModuleExports().Find(name);
  if (procedure == nullptr || procedure->entry == nullptr) return {};
  return procedure->entry(arguments);
}

}  // namespace torva

extern "C" __attribute__((visibility("default"))) const core::ExportTable* TorvaExportTable() {
  return &torva::ModuleExports();
}
