#include "platform/access/PasswordHash.h"

#include <sodium.h>

#include <mutex>
#include <stdexcept>

namespace accesslib {
namespace {

// Interactive costs: a login stays quick while every guess costs an attacker as much.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

void StartSodium() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be started");
  });
}

}  // namespace

core::Result<std::string> HashPassword(std::string_view password) {
  using R = core::Result<std::string>;
  if (password.empty()) return R::Failure("A password cannot be empty.");
  StartSodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), kOpsLimit, kMemLimit) != 0) {
    return R::Failure("The password could not be hashed: not enough memory.");
  }
  return R(std::string(hash));
}

bool VerifyPassword(std::string_view hash, std::string_view password) {
  if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  StartSodium();
  std::string terminated(hash);
  return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

bool HashNeedsRenewal(std::string_view hash) {
  StartSodium();
  std::string terminated(hash);
  return crypto_pwhash_str_needs_rehash(terminated.c_str(), kOpsLimit, kMemLimit) != 0;
}

}  // namespace accesslib
