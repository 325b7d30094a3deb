#include "platform/quarn/QuarnModule.h"

#include "platform/classlib/ErrorClass.h"
#include "platform/classlib/INIClass.h"

namespace quarn {
namespace {

classlib::INIClass& OwnIni() {
  static struct Own {
    Own() { ini.Init("quarn.INI"); }
    classlib::INIClass ini;
  } own;
  return own.ini;
}

}  // namespace

siblings::SiblingModule& QuarnModule() {
  static siblings::SiblingModule module("QUARN");
  return module;
}

void QUARN_INIT(classlib::ErrorClass* errors, classlib::INIClass* ini) {
  QuarnModule().Init(errors, ini);
}

void QUARN_KILL() {
  QuarnModule().Kill();
}

classlib::ErrorClass& QuarnErrors() {
  classlib::ErrorClass* errors = QuarnModule().Errors();
  return errors != nullptr ? *errors : classlib::ErrorClass::Standard();
}

classlib::INIClass& QuarnIni() {
  classlib::INIClass* ini = QuarnModule().Ini();
  return ini != nullptr ? *ini : OwnIni();
}

}  // namespace quarn
