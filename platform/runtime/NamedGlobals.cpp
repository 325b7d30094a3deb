#include "platform/runtime/NamedGlobals.h"

#include "platform/core/Text.h"

namespace runtime {

NamedGlobals& NamedGlobals::Instance() {
  static NamedGlobals instance;
  return instance;
}

void NamedGlobals::Register(std::string_view name, Getter getter, Setter setter,
                            Locator locator) {
  std::lock_guard lock(mutex_);
  entries_[core::Upper(name)] =
      Entry{std::string(name), std::move(getter), std::move(setter), std::move(locator)};
}

void NamedGlobals::Unregister(std::string_view name) {
  std::lock_guard lock(mutex_);
  entries_.erase(core::Upper(name));
}

std::optional<Variable> NamedGlobals::VariableOf(std::string_view name) const {
  Locator locate;
  {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(core::Upper(name));
    if (it == entries_.end() || !it->second.locate) return std::nullopt;
    locate = it->second.locate;
  }
  return locate();
}

std::string NamedGlobals::NameOf(std::string_view accessor) {
  std::string name(accessor);
  if (size_t underscore = name.find('_'); underscore != std::string::npos) name[underscore] = ':';
  return name;
}

bool NamedGlobals::Has(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return entries_.count(core::Upper(name)) != 0;
}

std::optional<core::Value> NamedGlobals::Get(std::string_view name) const {
  Getter get;
  {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(core::Upper(name));
    if (it == entries_.end()) return std::nullopt;
    get = it->second.get;
  }
  return get();
}

core::Result<bool> NamedGlobals::Set(std::string_view name, std::string_view text) {
  Setter set;
  {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(core::Upper(name));
    if (it == entries_.end()) {
      return core::Result<bool>::Failure("no global is named " + std::string(name));
    }
    set = it->second.set;
  }
  core::Result<bool> r = set(core::Value(text));
  if (!r) return core::Result<bool>::Failure(std::string(name) + ": " + r.Error());
  return r;
}

std::vector<std::string> NamedGlobals::Names() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const auto& [key, entry] : entries_) names.push_back(entry.name);
  return names;
}

}  // namespace runtime
