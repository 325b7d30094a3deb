#pragma once
// Clearing and comparing records of a layout struct; a copy is plain assignment.
// Stateless; thread-safe for records of the calling thread.

#include "platform/records/LayoutOf.h"

namespace records {

// Every field cleared: 0, blank, no date.
template <typename T>
void ClearRecord(T& record) {
  LayoutOf<T>().Clear(&record);
}

// Field by field, as the runtime compares: texts without their trailing blanks.
template <typename T>
bool SameRecord(const T& a, const T& b) {
  return LayoutOf<T>().Equal(&a, &b);
}

}  // namespace records
