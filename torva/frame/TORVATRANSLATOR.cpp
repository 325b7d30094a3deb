// TORVATRANSLATOR: hands the module's English-to-Indonesian table to the module's
// translator. The host calls it once, after TORVA:INIT; a second call adds the table again.

#include "torva/frame/ModuleExports.h"
#include "torva/frame/ModuleObjects.h"
#include "torva/frame/ModuleStart.h"
#include "torva/frame/TranslationTable.h"

namespace torva {
namespace {

core::ProcedureValue Exported(std::span<const core::ProcedureValue>) {
  TORVATRANSLATOR();
  return {};
}

const ExportRegistration kExport("TORVATRANSLATOR", "()", &Exported);

}  // namespace

void TORVATRANSLATOR() {
  const TranslationTable& table = TranslationTable::Module();
  Translator().AddTranslation(table.Data(), table.Length());
}

}  // namespace torva
