// The host program: loads the module library, lists or runs its exported procedures.

#include <cstdio>
#include <cstring>
#include <string>

#include "host/ModuleLibrary.h"

namespace {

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

  auto module = host::ModuleLibrary::Load(host::ModuleLibrary::DefaultPath());
  if (!module) {
    std::fprintf(stderr, "torva: %s\n", module.Error().c_str());
    return 1;
  }
  const core::ExportTable* table = &(*module)->Exports();
  // Until the desktop front end is part of the host, starting it shows what the module
  // offers, as --list does.
  (void)list;
  for (const auto& p : table->All()) std::printf("%-32s %s\n", p.name.c_str(), p.signature.c_str());
  std::printf("%zu exported procedures\n", table->All().size());
  return 0;
}
