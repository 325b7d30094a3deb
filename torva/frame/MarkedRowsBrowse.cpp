#include "torva/frame/MarkedRowsBrowse.h"

namespace torva {

void MarkedRowsBrowse::UpdateQueue(size_t position) {
  constexpr size_t kMarkField = 1, kIconField = 2;
  QRBSQL1::UpdateQueue(position);
  bool marked = !Queue()->Field(position, kMarkField).AsNumber().IsZero();
  Queue()->SetField(position, kIconField, core::Value(marked ? 1 : 0));
}

}  // namespace torva
