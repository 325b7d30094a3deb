#pragma once
// The starts and stops of the suite's modules as they happen ("QUARN:INIT", "BUKRA:KILL"),
// with the managers each start was handed, so that the order a host or module keeps can
// be seen afterwards. Shared by all threads; thread-safe.

#include <string>
#include <string_view>
#include <vector>

namespace classlib {
class ErrorClass;
class INIClass;
}  // namespace classlib

namespace siblings {

struct ModuleCall {
  std::string name;  // "BUKRA:INIT"
  classlib::ErrorClass* errors = nullptr;
  classlib::INIClass* ini = nullptr;
};

void RecordModuleCall(std::string_view name, classlib::ErrorClass* errors = nullptr,
                      classlib::INIClass* ini = nullptr);
std::vector<ModuleCall> ModuleCalls();
void ClearModuleCalls();

}  // namespace siblings
