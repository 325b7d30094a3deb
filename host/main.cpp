// The host program: loads the module library, lists or runs its exported procedures.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/Exports.h"

namespace {

std::string ExecutableFolder() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  path[n] = '\0';
  std::string s(path);
  return s.substr(0, s.rfind('/'));
}

void PrintUsage() {
  std::printf("usage: torva [--list]\n"
              "  --list   print the exported procedures of the module\n");
}

}  // namespace

int main(int argc, char** argv) {
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--list") == 0) {
      list = true;
    } else if (std::strcmp(argv[i], "--help") == 0) {
      PrintUsage();
      return 0;
    } else {
      std::fprintf(stderr, "torva: unknown option %s\n", argv[i]);
      PrintUsage();
      return 2;
    }
  }

  const char* override = std::getenv("TORVA_MODULE");
  std::string modulePath = override ? override : ExecutableFolder() + "/libtorva.so";
  void* module = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    std::fprintf(stderr, "torva: cannot load %s: %s\n", modulePath.c_str(), dlerror());
    return 1;
  }
  auto exports = reinterpret_cast<core::ExportTableFunction>(dlsym(module, core::kExportTableSymbol));
  if (exports == nullptr) {
    std::fprintf(stderr, "torva: %s has no export table\n", modulePath.c_str());
    return 1;
  }
  const core::ExportTable* table = exports();
  // Until the desktop front end is part of the host, starting it shows what the module
  // offers, as --list does.
  (void)list;
  for (const auto& p : table->All()) std::printf("%-32s %s\n", p.name.c_str(), p.signature.c_str());
  std::printf("%zu exported procedures\n", table->All().size());
  dlclose(module);
  return 0;
}
