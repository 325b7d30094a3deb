#include "platform/classlib/RelationManager.h"

#include <map>
#include <memory>
#include <string>

#include "platform/core/Text.h"

namespace classlib {

RelationManager& RelationManager::ForFile(std::string_view label) {
  thread_local std::map<std::string, std::unique_ptr<RelationManager>> managers;
  std::string key = core::Upper(label);
  auto found = managers.find(key);
  if (found != managers.end()) return *found->second;
  FileManager& file = FileManager::ForFile(label);
  auto& slot = managers[key];
  slot = std::make_unique<RelationManager>(file);
  return *slot;
}

}  // namespace classlib
