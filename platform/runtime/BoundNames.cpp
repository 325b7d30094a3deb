#include "platform/runtime/BoundNames.h"

namespace runtime {

core::Bindings& BoundNames() {
  thread_local core::Bindings names;
  return names;
}

}  // namespace runtime

namespace runtime {

void ScopedNames::UnbindAll() {
  for (const std::string& name : names_) BoundNames().Unbind(name);
  names_.clear();
}

}  // namespace runtime
