#include "platform/siblings/ModuleCalls.h"

#include <mutex>

namespace siblings {
namespace {

std::mutex& CallsMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<ModuleCall>& Calls() {
  static std::vector<ModuleCall> calls;
  return calls;
}

}  // namespace

void RecordModuleCall(std::string_view name, classlib::ErrorClass* errors, classlib::INIClass* ini) {
  std::lock_guard lock(CallsMutex());
  Calls().push_back({std::string(name), errors, ini});
}

std::vector<ModuleCall> ModuleCalls() {
  std::lock_guard lock(CallsMutex());
  return Calls();
}

void ClearModuleCalls() {
  std::lock_guard lock(CallsMutex());
  Calls().clear();
}

}  // namespace siblings
