#include "platform/runtime/Queue.h"

#include "platform/core/Text.h"

namespace runtime {

size_t QueueBase::FieldNumber(std::string_view name) const {
  for (size_t f = 1; f <= FieldCount(); ++f) {
    if (core::EqualsIgnoreCase(FieldName(f), name)) return f;
  }
  return 0;
}

int CompareValues(const core::Value& a, const core::Value& b) {
  if (a.IsNumber() && b.IsNumber()) {
    auto c = a.AsNumber() <=> b.AsNumber();
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  return core::TextCompare(a.AsText(), b.AsText());
}

}  // namespace runtime
