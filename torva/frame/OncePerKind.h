#pragma once
// What a window design makes from one of its kinds (its profiles), made on first use and
// kept as long as the program, as the frame keeps references to a window's profiles while
// it runs. Kinds are told apart by their address; thread-safe.

#include <map>
#include <memory>
#include <mutex>

namespace torva {

template <typename Made, typename Kind, typename Make>
const Made& OncePerKind(const Kind& kind, Make make) {
  static std::mutex guard;
  static std::map<const Kind*, std::unique_ptr<Made>> made;
  std::lock_guard lock(guard);
  std::unique_ptr<Made>& entry = made[&kind];
  if (!entry) entry.reset(new Made(make()));
  return *entry;
}

}  // namespace torva
