#include "platform/access/Login.h"

#include "platform/access/AccessRows.h"
#include "platform/access/AccessTables.h"
#include "platform/access/PasswordHash.h"
#include "platform/access/Sessions.h"
#include "platform/classlib/FileManager.h"

namespace accesslib {
namespace {

// A login that does not exist still costs one check of a hash, so that the time a
// refusal takes does not tell which logins exist.
void SpendAsMuchAsAVerification(std::string_view password) {
  static const std::string dummy = HashPassword("no login has this password").ValueOr("");
  VerifyPassword(dummy, password);
}

}  // namespace

core::Result<core::LONG> LogIn(std::string_view login, std::string_view password) {
  using R = core::Result<core::LONG>;
  std::string error;
  int found = FetchUser(login, error);
  if (found == classlib::kFileSystemError) return R::Failure(error);
  if (found != classlib::kNoError || DSU().PasswordHash.IsBlank()) {
    SpendAsMuchAsAVerification(password);
    return R::Failure(std::string(kLoginRefused));
  }
  if (!VerifyPassword(DSU().PasswordHash.View(), password) || DSU().Disabled != 0) {
    return R::Failure(std::string(kLoginRefused));
  }
  if (HashNeedsRenewal(DSU().PasswordHash.View())) {
    // Best effort: the login goes on with the old hash when the new one cannot be stored.
    if (auto renewed = HashPassword(password)) {
      DSU().PasswordHash = *renewed;
      classlib::FileManager::ForFile(kUsersFile).TryUpdate();
    }
  }
  return R(OpenSession(DSU().LoginID.Str()));
}

void LogOut(core::LONG appNumQueue) {
  CloseSession(appNumQueue);
}

}  // namespace accesslib
