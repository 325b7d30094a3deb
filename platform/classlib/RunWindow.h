#pragma once
// Runs a window procedure's manager on a window made from its profile's resource and
// label (any profile with `resource` and `window`), with the request in GlobalRequest,
// and leaves the outcome in GlobalResponse. On the calling thread.

#include <cstdint>
#include <utility>

#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"

namespace classlib {

template <typename Manager, typename Profile, typename... Args>
void RunWindow(const Profile& profile, Args&&... args) {
  runtime::Window window(profile.resource, profile.window);
  Manager manager(profile, window, std::forward<Args>(args)...);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace classlib
