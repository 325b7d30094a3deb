#include "host/StartPasswords.h"

#include <cstdlib>
#include <utility>

#include "host/WipeSecret.h"

namespace host {
namespace {

std::optional<std::string> TakeVariable(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr) return std::nullopt;
  std::string taken(value);
  unsetenv(variable);
  return taken;
}

// Hands the held password out and leaves nothing of it behind.
std::optional<std::string> Hand(std::optional<std::string>& held) {
  if (!held) return std::nullopt;
  std::optional<std::string> out = *held;
  WipeSecret(*held);
  held.reset();
  return out;
}

}  // namespace

StartPasswords StartPasswords::FromEnvironment() {
  StartPasswords passwords;
  passwords.administrator_ = TakeVariable(kAdminPasswordVariable);
  passwords.clerk_ = TakeVariable(kClerkPasswordVariable);
  return passwords;
}

StartPasswords::StartPasswords(StartPasswords&& other) noexcept
    : administrator_(Hand(other.administrator_)), clerk_(Hand(other.clerk_)) {}

StartPasswords& StartPasswords::operator=(StartPasswords&& other) noexcept {
  if (this != &other) {
    Wipe();
    administrator_ = Hand(other.administrator_);
    clerk_ = Hand(other.clerk_);
  }
  return *this;
}

StartPasswords::~StartPasswords() {
  Wipe();
}

std::optional<std::string> StartPasswords::TakeAdministrator() {
  return Hand(administrator_);
}

std::optional<std::string> StartPasswords::TakeClerk() {
  return Hand(clerk_);
}

void StartPasswords::Wipe() {
  for (std::optional<std::string>* held : {&administrator_, &clerk_}) {
    if (*held) WipeSecret(**held);
    held->reset();
  }
}

}  // namespace host
