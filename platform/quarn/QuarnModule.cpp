#include "platform/quarn/QuarnModule.h"

namespace quarn {

siblings::SiblingModule& QuarnModule() {
  static siblings::SiblingModule module("QUARN");
  return module;
}

void QUARN_INIT(classlib::ErrorClass* errors, classlib::INIClass* ini) { QuarnModule().Init(errors, ini); }

void QUARN_KILL() { QuarnModule().Kill(); }

}  // namespace quarn
