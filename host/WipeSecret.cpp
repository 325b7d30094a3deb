#include "host/WipeSecret.h"

#include <sodium.h>

namespace host {

void WipeSecret(std::string& secret) {
  // The whole buffer: a shorter secret may have left characters past the end of a longer one.
  sodium_memzero(secret.data(), secret.capacity());
  secret.clear();
}

}  // namespace host
