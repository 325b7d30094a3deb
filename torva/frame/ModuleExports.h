#pragma once
// The module's table of exported procedures. Each exported procedure registers itself
// while the library loads; the host reads the table through TorvaExportTable().

#include <string>

#include "platform/core/Exports.h"

namespace torva {

core::ExportTable& ModuleExports();

// A static object of this type in a procedure's file adds the procedure to the table.
struct ExportRegistration {
  ExportRegistration(std::string name, std::string signature, core::ProcedureEntry entry);
};

}  // namespace torva

extern "C" const core::ExportTable* TorvaExportTable();
