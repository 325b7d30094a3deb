#pragma once
// The names bound for the runtime's expression evaluator: a window binds the record
// fields, globals and locals its filters name ("RPT1:Numbering", "Glo:CurrentLogin"), and
// the lists and drop lists evaluate their filters over them. Each thread has its own table.

#include <string>
#include <vector>

#include "platform/core/Expression.h"

namespace runtime {

core::Bindings& BoundNames();

// Names a window binds for as long as it exists: each is unbound when the object goes,
// however the window ends (also when a call inside it fails), so that no binding outlives
// the code that made it. One per window, on its thread.
class ScopedNames {
 public:
  ScopedNames() = default;
  ~ScopedNames() { UnbindAll(); }
  ScopedNames(const ScopedNames&) = delete;
  ScopedNames& operator=(const ScopedNames&) = delete;

  template <typename T>
  void Bind(std::string_view name, const T* variable) {
    BoundNames().Bind(name, variable);
    names_.emplace_back(name);
  }
  void UnbindAll();

 private:
  std::vector<std::string> names_;
};

}  // namespace runtime
