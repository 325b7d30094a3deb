#include "platform/siblings/SiblingModule.h"

namespace siblings {

void SiblingModule::Init(classlib::ErrorClass* errors, classlib::INIClass* ini) {
  RecordModuleCall(name_ + ":INIT", errors, ini);
  if (errors != nullptr) errors_ = errors;
  if (ini != nullptr) ini_ = ini;
  started_ = true;
}

void SiblingModule::Kill() {
  RecordModuleCall(name_ + ":KILL");
  // The host releases its managers once the modules have stopped: none may be kept.
  errors_ = nullptr;
  ini_ = nullptr;
  started_ = false;
}

SiblingModule& Bukra() {
  static SiblingModule module("BUKRA");
  return module;
}

SiblingModule& Stoka() {
  static SiblingModule module("STOKA");
  return module;
}

SiblingModule& Kasto() {
  static SiblingModule module("KASTO");
  return module;
}

void BUKRA_INIT(classlib::ErrorClass* errors, classlib::INIClass* ini) { Bukra().Init(errors, ini); }
void BUKRA_KILL() { Bukra().Kill(); }
void STOKA_INIT(classlib::ErrorClass* errors, classlib::INIClass* ini) { Stoka().Init(errors, ini); }
void STOKA_KILL() { Stoka().Kill(); }

}  // namespace siblings
