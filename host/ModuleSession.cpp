#include "host/ModuleSession.h"

#include "host/ModuleTranslator.h"
#include "platform/classlib/ErrorStatusClass.h"
#include "platform/classlib/FileManager.h"
#include "platform/records/FileDefinition.h"

namespace host {

ModuleSession::ModuleSession(std::unique_ptr<ModuleLibrary> library)
    : library_(std::move(library)) {
  errors_.Init(classlib::ErrorStatusClass::ForThisThread());
  ini_.Init(kIniFile, 0, 0);
}

core::Result<std::unique_ptr<ModuleSession>> ModuleSession::Start(const std::string& libraryPath) {
  using R = core::Result<std::unique_ptr<ModuleSession>>;
  auto library = ModuleLibrary::Load(libraryPath);
  if (!library) return R::Failure(library.Error());
  const core::ExportTable& exports = (*library)->Exports();
  for (const char* required : {"TORVA:INIT", "TORVA:KILL"}) {
    if (exports.Find(required) == nullptr) {
      return R::Failure(libraryPath + " exports no " + required);
    }
  }
  std::unique_ptr<ModuleSession> session(new ModuleSession(std::move(library).Value()));
  const core::ProcedureValue managers[] = {static_cast<void*>(&session->errors_),
                                           static_cast<void*>(&session->ini_)};
  exports.Find("TORVA:INIT")->entry(std::span<const core::ProcedureValue>(managers));
  session->translator_ = StartModuleTranslator(exports);
  return R(std::move(session));
}

ModuleSession::~ModuleSession() {
  Exports().Find("TORVA:KILL")->entry({});
  library_.reset();
  // A library that dlclose cannot unload keeps its start's hand-over of the error manager
  // in the file managers, which outlive the session: none may keep the one released here.
  for (const records::FileDefinition* file : records::AllFiles()) {
    if (classlib::FileManager::ErrorsFor(file->label) == &errors_) {
      classlib::FileManager::SetErrorsFor(file->label, nullptr);
    }
  }
  ini_.Kill();
  errors_.Kill();
}

core::Result<core::ProcedureValue> ModuleSession::Call(std::string_view name) const {
  using R = core::Result<core::ProcedureValue>;
  const core::ExportedProcedure* procedure = Exports().Find(name);
  if (procedure == nullptr) return R::Failure("the module exports no " + std::string(name));
  return R(procedure->entry({}));
}

}  // namespace host
