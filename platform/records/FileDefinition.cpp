/*
 * Keeps one registry of files for the whole process, searched by label or by prefix. RegisterFiles
 * moves each definition into an object the label map owns, and the prefix map points at that same
 * object. Lookups hand out plain pointers that outlive the lock; they stay good because nothing
 * removes an entry while the program runs.
 */
#include "platform/records/FileDefinition.h"

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/core/Text.h"

namespace records {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<FileDefinition>> byLabel;  // upper-case label
  std::map<std::string, const FileDefinition*> byPrefix;           // upper-case prefix
};

Registry& TheRegistry() {
  // Built on first use, so registrations from namespace-scope objects work in whatever order those
  // objects are initialized.
  static Registry registry;
  return registry;
}

}  // namespace

const KeyInfo* FileDefinition::FindKey(std::string_view name) const {
  size_t colon = name.find(':');
  if (colon != std::string_view::npos) {
    // For the file with prefix "RPT1", "rpt1:PK" goes on to look up "PK", while "RPN:PK" gives
    // null.
    if (!core::EqualsIgnoreCase(name.substr(0, colon), prefix)) return nullptr;
    name.remove_prefix(colon + 1);
  }
  return layout->FindKey(name);
}

void RegisterFiles(std::vector<FileDefinition> files) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  for (FileDefinition& file : files) {
    std::string label = core::Upper(file.label);
    std::string prefix = core::Upper(file.prefix);
    // Both names are checked before either map changes, so a refused file leaves no half entry.
    if (registry.byLabel.count(label) || registry.byPrefix.count(prefix)) {
      throw std::logic_error("file " + file.label + " or prefix " + file.prefix +
                             " registered twice");
    }
    auto definition = std::make_unique<FileDefinition>(std::move(file));
    // The raw pointer is taken first, since the move on the next line empties definition.
    registry.byPrefix[prefix] = definition.get();
    registry.byLabel[label] = std::move(definition);
  }
}

const FileDefinition* FindFile(std::string_view label) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto found = registry.byLabel.find(core::Upper(label));
  return found == registry.byLabel.end() ? nullptr : found->second.get();
}

const FileDefinition* FindFileByPrefix(std::string_view prefix) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto found = registry.byPrefix.find(core::Upper(prefix));
  return found == registry.byPrefix.end() ? nullptr : found->second;
}

std::vector<const FileDefinition*> AllFiles() {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  std::vector<const FileDefinition*> all;
  for (const auto& [label, file] : registry.byLabel) all.push_back(file.get());
  return all;
}

}  // namespace records
