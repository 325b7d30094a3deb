#include "platform/quarn/records/KeyBuilder.h"

#include <stdexcept>

namespace quarn {

KeyBuilder& KeyBuilder::Add(std::string_view name,
                            std::initializer_list<std::string_view> components, bool primary,
                            bool unique) {
  KeyDeclaration key;
  key.name = std::string(name);
  for (std::string_view c : components) key.components.emplace_back(c);
  key.primary = primary;
  key.unique = unique;
  keys_.push_back(std::move(key));
  return *this;
}

KeyBuilder& KeyBuilder::Primary(std::string_view name,
                                std::initializer_list<std::string_view> components) {
  return Add(name, components, true, true);
}

KeyBuilder& KeyBuilder::Unique(std::string_view name,
                               std::initializer_list<std::string_view> components) {
  return Add(name, components, false, true);
}

KeyBuilder& KeyBuilder::Key(std::string_view name,
                            std::initializer_list<std::string_view> components) {
  return Add(name, components, false, false);
}

KeyBuilder& KeyBuilder::AutoNumbered() {
  if (keys_.empty() || !keys_.back().primary)
    throw std::logic_error("AutoNumbered follows the primary key");
  keys_.back().autoNumbered = true;
  return *this;
}

}  // namespace quarn
