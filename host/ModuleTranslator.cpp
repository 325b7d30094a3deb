#include "host/ModuleTranslator.h"

namespace host {

classlib::TranslatorClass* StartModuleTranslator(const core::ExportTable& exports) {
  if (const core::ExportedProcedure* table = exports.Find("TORVATRANSLATOR")) table->entry({});
  const core::ExportedProcedure* translator = exports.Find("TORVA:TRANSLATOR");
  if (translator == nullptr) return nullptr;
  core::ProcedureValue object = translator->entry({});
  void* const* address = std::get_if<void*>(&object);
  return address != nullptr ? static_cast<classlib::TranslatorClass*>(*address) : nullptr;
}

}  // namespace host
