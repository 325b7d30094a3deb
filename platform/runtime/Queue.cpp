#include "platform/runtime/Queue.h"

#include <stdexcept>
#include <string>

#include "platform/core/Text.h"

namespace runtime {

size_t QueueBase::FieldNumber(std::string_view name) const {
  for (size_t f = 1; f <= FieldCount(); ++f) {
    if (core::EqualsIgnoreCase(FieldName(f), name)) return f;
  }
  return 0;
}

void QueueBase::PositionOutOfRange(size_t position, size_t records) {
  throw std::out_of_range("queue position " + std::to_string(position) + " of " +
                          std::to_string(records));
}

void QueueBase::FieldOutOfRange(size_t field, size_t fields) {
  throw std::out_of_range("queue field " + std::to_string(field) + " of " + std::to_string(fields));
}

int CompareValues(const core::Value& a, const core::Value& b) {
  if (a.IsNumber() && b.IsNumber()) {
    auto c = a.AsNumber() <=> b.AsNumber();
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  return core::TextCompare(a.AsText(), b.AsText());
}

}  // namespace runtime
