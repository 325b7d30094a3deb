// TORVA:INIT: the module's start. Only the first call works: it adopts the host's error
// and INI managers where given, hands the error manager to every file the module uses and
// starts the data module, the general ledger and the inventory module, in that order,
// with the two arguments exactly as received.

#include "platform/classlib/FileManager.h"
#include "platform/quarn/QuarnModule.h"
#include "platform/siblings/SiblingModule.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ModuleFiles.h"
#include "torva/frame/ModuleObjects.h"
#include "torva/frame/ModuleStart.h"

namespace torva {
namespace {

bool initDone = false;

core::ProcedureValue Exported(std::span<const core::ProcedureValue> arguments) {
  TORVA_INIT(static_cast<classlib::ErrorClass*>(core::ObjectArgument(arguments, 0)),
             static_cast<classlib::INIClass*>(core::ObjectArgument(arguments, 1)));
  return {};
}

const ExportRegistration kExport("TORVA:INIT", "(*ErrorClass,*INIClass)", &Exported);

}  // namespace

void TORVA_INIT(classlib::ErrorClass* errors, classlib::INIClass* ini) {
  if (initDone) return;
  initDone = true;
  if (errors != nullptr) SetErrorReference(errors);
  if (ini != nullptr) SetIniReference(ini);
  for (std::string_view label : ModuleFiles()) {
    classlib::FileManager::SetErrorsFor(label, ErrorReference());
  }
  quarn::QUARN_INIT(errors, ini);
  siblings::BUKRA_INIT(errors, ini);
  siblings::STOKA_INIT(errors, ini);
}

}  // namespace torva
