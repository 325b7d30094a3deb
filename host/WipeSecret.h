#pragma once
// Overwriting a password held in a string once it has been used, in a way the compiler
// may not leave out, so that no copy of it lingers in freed memory. Stateless; thread-safe.

#include <string>

namespace host {

// Overwrites every character of the secret, then empties it.
void WipeSecret(std::string& secret);

}  // namespace host
