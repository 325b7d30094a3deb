#pragma once
// A reference to a typed variable (a record field, a local, a global) that reads and
// writes it as a runtime value: what a control's use variable is. The variable must
// outlive the reference; the reference itself is a small value. Not thread-safe beyond
// the variable's own rules.

#include <cstddef>

#include "platform/core/Result.h"
#include "platform/core/Value.h"
#include "platform/runtime/ValueAccess.h"

namespace runtime {

class Variable {
 public:
  Variable() = default;

  template <typename T>
  static Variable Of(T& variable) {
    Variable v;
    v.address_ = &variable;
    v.numeric_ = IsNumericVariable<T>();
    if constexpr (IsFixedString<T>::value || IsCString<T>::value) v.textLength_ = T::kMaxLength;
    v.get_ = [](const void* a) { return ReadValue(*static_cast<const T*>(a)); };
    v.set_ = [](void* a, const core::Value& value) {
      return AssignValue(*static_cast<T*>(a), value);
    };
    return v;
  }

  bool IsBound() const { return address_ != nullptr; }
  // The variable of the same type that lies `offset` bytes away: the same field of
  // another record of one layout (a record's saved copy).
  Variable Moved(std::ptrdiff_t offset) const {
    Variable v = *this;
    v.address_ = static_cast<char*>(address_) + offset;
    return v;
  }
  bool IsNumeric() const { return numeric_; }
  // The most characters a STRING or CSTRING variable holds; 0 for other types.
  size_t TextLength() const { return textLength_; }
  const void* Address() const { return address_; }
  core::Value Get() const { return get_(address_); }
  // Leaves the variable unchanged and says why when the value does not fit.
  core::Result<bool> Set(const core::Value& value) const { return set_(address_, value); }

 private:
  void* address_ = nullptr;
  bool numeric_ = false;
  size_t textLength_ = 0;
  core::Value (*get_)(const void*) = nullptr;
  core::Result<bool> (*set_)(void*, const core::Value&) = nullptr;
};

}  // namespace runtime
