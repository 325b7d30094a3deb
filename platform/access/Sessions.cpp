#include "platform/access/Sessions.h"

#include <map>
#include <mutex>

namespace accesslib {
namespace {

struct Registry {
  std::mutex mutex;
  core::LONG last = 0;
  std::map<core::LONG, std::string> logins;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

core::LONG OpenSession(std::string loginID) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  core::LONG handle = ++registry.last;
  registry.logins[handle] = std::move(loginID);
  return handle;
}

std::optional<std::string> SessionLogin(core::LONG handle) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto found = registry.logins.find(handle);
  if (found == registry.logins.end()) return std::nullopt;
  return found->second;
}

void CloseSession(core::LONG handle) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.logins.erase(handle);
}

}  // namespace accesslib
