#pragma once
// The window resources embedded in the libraries of the process: each library registers
// its files while it loads, and windows are opened from them by resource name and label.
// A file is read and checked when first used. Thread-safe.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/ResourceFile.h"

namespace runtime {

// A resource that is missing or does not load is a fault of the program, not of the user.
class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One embedded file, as the build writes it into a library.
struct EmbeddedResource {
  const char* fileName;
  const char* text;
};

class ResourceLibrary {
 public:
  static ResourceLibrary& Instance();

  // A file added again under the same name replaces the earlier one.
  void Add(std::string_view fileName, std::string text);
  bool Has(std::string_view resource) const;
  std::vector<std::string> Names() const;

  // The window of the label; raises ResourceError naming what is wrong.
  const WindowDefinition& Window(std::string_view resource, std::string_view label);
  const ResourceFile& File(std::string_view resource);
  // Loads every file; the failures, one message each.
  std::vector<std::string> Check();

 private:
  struct Entry {
    std::string fileName;
    std::string text;
    std::unique_ptr<ResourceFile> loaded;
    std::string error;
  };
  Entry& Load(std::string_view resource);

  mutable std::mutex mutex_;
  std::map<std::string, Entry> entries_;  // by upper-case resource name
};

// A static object of this type in a build-generated source registers a library's files.
struct EmbeddedResourceRegistration {
  explicit EmbeddedResourceRegistration(std::span<const EmbeddedResource> resources);
};

}  // namespace runtime
