#pragma once
// The module as the host runs it: libtorva.so loaded with dlopen, started with the host's
// own error and INI managers (TORVA:INIT) and its translation table registered
// (TORVATRANSLATOR), each once; stopped with TORVA:KILL when the session ends, before the
// library is unloaded and the managers are released. Everything goes through the
// module's table of exported procedures, by exported name. Used on the host's GUI thread;
// not copyable.

#include <memory>
#include <string>
#include <string_view>

#include "host/ModuleLibrary.h"
#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/INIClass.h"
#include "platform/classlib/TranslatorClass.h"
#include "platform/core/Result.h"

namespace host {

class ModuleSession {
 public:
  // The INI file the host's INI manager keeps (in the folder INIClass::SetFolder names).
  static constexpr std::string_view kIniFile = "torva.INI";

  // Loads the module and starts it; a module that cannot be loaded or that has no
  // TORVA:INIT or TORVA:KILL is refused.
  static core::Result<std::unique_ptr<ModuleSession>> Start(const std::string& libraryPath);
  ~ModuleSession();
  ModuleSession(const ModuleSession&) = delete;
  ModuleSession& operator=(const ModuleSession&) = delete;

  const core::ExportTable& Exports() const { return library_->Exports(); }
  const std::string& Path() const { return library_->Path(); }
  // The module's translator (TORVA:TRANSLATOR), or none when the module offers none.
  classlib::TranslatorClass* Translator() const { return translator_; }
  classlib::ErrorClass& Errors() { return errors_; }
  classlib::INIClass& Ini() { return ini_; }

  // Calls an exported procedure that takes no arguments, on the calling thread. The
  // runtime's ProgramStop passes through: the user ended the program.
  core::Result<core::ProcedureValue> Call(std::string_view name) const;

 private:
  explicit ModuleSession(std::unique_ptr<ModuleLibrary> library);

  // Declared before the library, so that they outlive it: the module points at them
  // until it is unloaded.
  classlib::ErrorClass errors_;
  classlib::INIClass ini_;
  std::unique_ptr<ModuleLibrary> library_;
  classlib::TranslatorClass* translator_ = nullptr;
};

}  // namespace host
