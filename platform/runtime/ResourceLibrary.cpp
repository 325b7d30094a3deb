#include "platform/runtime/ResourceLibrary.h"

#include "platform/core/Text.h"

namespace runtime {

ResourceLibrary& ResourceLibrary::Instance() {
  static ResourceLibrary library;
  return library;
}

void ResourceLibrary::Add(std::string_view fileName, std::string text) {
  std::lock_guard lock(mutex_);
  Entry& e = entries_[core::Upper(ResourceName(fileName))];
  e.fileName = std::string(fileName);
  e.text = std::move(text);
  e.loaded.reset();
  e.error.clear();
}

bool ResourceLibrary::Has(std::string_view resource) const {
  std::lock_guard lock(mutex_);
  return entries_.count(core::Upper(resource)) != 0;
}

std::vector<std::string> ResourceLibrary::Names() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const auto& [key, e] : entries_) names.push_back(ResourceName(e.fileName));
  return names;
}

ResourceLibrary::Entry& ResourceLibrary::Load(std::string_view resource) {
  auto it = entries_.find(core::Upper(resource));
  if (it == entries_.end()) throw ResourceError("no window resource " + std::string(resource));
  Entry& e = it->second;
  if (!e.loaded && e.error.empty()) {
    auto file = ResourceFile::Load(e.fileName, e.text);
    if (file) {
      e.loaded = std::make_unique<ResourceFile>(std::move(file).Value());
    } else {
      e.error = file.Error();
    }
  }
  return e;
}

const ResourceFile& ResourceLibrary::File(std::string_view resource) {
  std::lock_guard lock(mutex_);
  Entry& e = Load(resource);
  if (!e.loaded) throw ResourceError(e.error);
  return *e.loaded;
}

const WindowDefinition& ResourceLibrary::Window(std::string_view resource, std::string_view label) {
  const ResourceFile& file = File(resource);
  const WindowDefinition* w = file.Find(label);
  if (w == nullptr) {
    throw ResourceError("window resource " + std::string(resource) + " has no window " +
                        std::string(label));
  }
  return *w;
}

std::vector<std::string> ResourceLibrary::Check() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> errors;
  for (auto& [key, e] : entries_) {
    Load(key);
    if (!e.error.empty()) errors.push_back(e.error);
  }
  return errors;
}

EmbeddedResourceRegistration::EmbeddedResourceRegistration(
    std::span<const EmbeddedResource> resources) {
  for (const EmbeddedResource& r : resources) ResourceLibrary::Instance().Add(r.fileName, r.text);
}

}  // namespace runtime
