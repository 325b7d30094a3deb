#include "host/ModuleLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

namespace host {

namespace {

std::string ExecutableFolder() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  path[n] = '\0';
  std::string s(path);
  return s.substr(0, s.rfind('/'));
}

}  // namespace

std::string ModuleLibrary::DefaultPath() {
  const char* chosen = std::getenv("TORVA_MODULE");
  return chosen != nullptr && *chosen != '\0' ? chosen : ExecutableFolder() + "/libtorva.so";
}

core::Result<std::unique_ptr<ModuleLibrary>> ModuleLibrary::Load(const std::string& path) {
  using R = core::Result<std::unique_ptr<ModuleLibrary>>;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return R::Failure("cannot load " + path + ": " + dlerror());
  auto table = reinterpret_cast<core::ExportTableFunction>(dlsym(handle, core::kExportTableSymbol));
  if (table == nullptr) {
    dlclose(handle);
    return R::Failure(path + " has no export table");
  }
  return std::unique_ptr<ModuleLibrary>(new ModuleLibrary(handle, table(), path));
}

ModuleLibrary::~ModuleLibrary() {
  dlclose(handle_);
}

}  // namespace host
