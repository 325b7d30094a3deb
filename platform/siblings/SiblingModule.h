#pragma once
// A sibling module of the suite as this program knows it: started with the host's error
// and INI managers (either may be null, and then the module keeps its own), stopped once
// the work is done, when it lets go of both. Starting and stopping are recorded. Called
// from the host's thread.

#include <string>
#include <string_view>

#include "platform/siblings/ModuleCalls.h"

namespace siblings {

class SiblingModule {
 public:
  explicit SiblingModule(std::string_view name) : name_(name) {}

  void Init(classlib::ErrorClass* errors, classlib::INIClass* ini);
  void Kill();

  const std::string& Name() const { return name_; }
  bool Started() const { return started_; }
  classlib::ErrorClass* Errors() const { return errors_; }
  classlib::INIClass* Ini() const { return ini_; }

 private:
  std::string name_;
  bool started_ = false;
  classlib::ErrorClass* errors_ = nullptr;
  classlib::INIClass* ini_ = nullptr;
};

// The general ledger, the inventory and the cash-and-bank modules.
SiblingModule& Bukra();
SiblingModule& Stoka();
SiblingModule& Kasto();

void BUKRA_INIT(classlib::ErrorClass* errors, classlib::INIClass* ini);
void BUKRA_KILL();
void STOKA_INIT(classlib::ErrorClass* errors, classlib::INIClass* ini);
void STOKA_KILL();

}  // namespace siblings
