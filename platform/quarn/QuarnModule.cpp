#include "platform/quarn/QuarnModule.h"

#include <atomic>

#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/FileManager.h"
#include "platform/classlib/INIClass.h"
#include "platform/quarn/FileDefinition.h"

namespace quarn {
namespace {

std::atomic<classlib::ErrorClass*>& ErrorReference() {
  static std::atomic<classlib::ErrorClass*> errors{nullptr};
  return errors;
}

std::atomic<classlib::INIClass*>& IniReference() {
  static std::atomic<classlib::INIClass*> ini{nullptr};
  return ini;
}

classlib::INIClass& OwnIni() {
  static struct Own {
    Own() { ini.Init("quarn.INI"); }
    classlib::INIClass ini;
  } own;
  return own.ini;
}

std::atomic<bool> started{false};

}  // namespace

void QUARN_INIT(classlib::ErrorClass* errors, classlib::INIClass* ini) {
  if (started.exchange(true)) return;
  if (errors != nullptr) ErrorReference() = errors;
  if (ini != nullptr) IniReference() = ini;
  for (const FileDefinition* file : AllFiles()) {
    classlib::FileManager::SetErrorsFor(file->label, &QuarnErrors());
  }
}

void QUARN_KILL() {
  // The data module holds nothing that must be let go when the suite stops it: its
  // references stay for windows that are still open.
}

classlib::ErrorClass& QuarnErrors() {
  classlib::ErrorClass* errors = ErrorReference();
  return errors != nullptr ? *errors : classlib::ErrorClass::Standard();
}

classlib::INIClass& QuarnIni() {
  classlib::INIClass* ini = IniReference();
  return ini != nullptr ? *ini : OwnIni();
}

}  // namespace quarn
