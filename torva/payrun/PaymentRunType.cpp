/*
 * Returns a reference to a thread-local value, so callers set it by assignment.
 */
#include "torva/payrun/PaymentRunType.h"

namespace torva {

core::SHORT& PaymentRunType() {
  thread_local core::SHORT type = 0;
  return type;
}

}  // namespace torva
