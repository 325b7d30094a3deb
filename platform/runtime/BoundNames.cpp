#include "platform/runtime/BoundNames.h"

namespace runtime {

core::Bindings& BoundNames() {
  thread_local core::Bindings names;
  return names;
}

}  // namespace runtime
