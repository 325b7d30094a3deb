#pragma once
// The login-context globals the host sets, for as long as the data module does not
// register them itself: each one the runtime's named globals do not know yet gets a
// per-thread variable of the data module's type here, registered under its name. Once
// the data module registers a name, its own global is the one used. Thread-safe.

#include <string>
#include <vector>

namespace host {

// Registers what is missing; the names registered by this call (none when the data
// module, or an earlier call, registered them all).
std::vector<std::string> RegisterMissingLoginGlobals();

}  // namespace host
