#include "platform/access/AppNumQueue.h"

namespace accesslib {

LoginHandle& AppNumQueue() {
  thread_local LoginHandle handle;
  return handle;
}

}  // namespace accesslib
