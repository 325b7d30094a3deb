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

}  // namespace torva

extern "C" __attribute__((visibility("default"))) const core::ExportTable* TorvaExportTable() {
  return &torva::ModuleExports();
}
