#pragma once
// Passwords as the library keeps them: a salted, deliberately slow hash (libsodium's
// crypto_pwhash_str, Argon2id) whose text carries its own salt and cost, so that two
// logins with one password store different texts and the password itself is never
// stored. Stateless; thread-safe.

#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace accesslib {

// A new hash of the password; fails when the password is empty or the memory the hash
// needs cannot be had.
core::Result<std::string> HashPassword(std::string_view password);
// Whether the password is the one the hash was made from. An empty or damaged hash
// matches nothing.
bool VerifyPassword(std::string_view hash, std::string_view password);
// Whether a hash was made with other costs than the library now uses, so that it is
// made again at the next successful login.
bool HashNeedsRenewal(std::string_view hash);

}  // namespace accesslib
