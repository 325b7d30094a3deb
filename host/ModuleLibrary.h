#pragma once
// A module library loaded with dlopen, and its table of exported procedures: how the host
// and torva-play load libtorva.so. The library stays loaded while the object lives.
// Not copyable.

#include <memory>
#include <string>

#include "platform/core/Exports.h"
#include "platform/core/Result.h"

namespace host {

class ModuleLibrary {
 public:
  // The module beside the running program (libtorva.so), unless TORVA_MODULE names one.
  static std::string DefaultPath();
  static core::Result<std::unique_ptr<ModuleLibrary>> Load(const std::string& path);

  ~ModuleLibrary();
  ModuleLibrary(const ModuleLibrary&) = delete;
  ModuleLibrary& operator=(const ModuleLibrary&) = delete;

  const core::ExportTable& Exports() const { return *exports_; }
  const std::string& Path() const { return path_; }

 private:
  ModuleLibrary(void* handle, const core::ExportTable* exports, std::string path)
      : handle_(handle), exports_(exports), path_(std::move(path)) {}
  void* handle_;
  const core::ExportTable* exports_;
  std::string path_;
};

}  // namespace host
