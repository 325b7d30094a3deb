#include "platform/access/Login.h"

#include "platform/access/AccessRows.h"
#include "platform/access/AccessTables.h"
#include "platform/access/AppNumQueue.h"
#include "platform/access/PasswordHash.h"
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

server::Status LogIn(std::string_view login, std::string_view password) {
  LogOut();
  std::string error;
  int found = FetchUser(login, error);
  if (found == classlib::kFileSystemError) return server::Status::Failure(error);
  if (found != classlib::kNoError || DSU().PasswordHash.IsBlank()) {
    SpendAsMuchAsAVerification(password);
    return server::Status::Failure(std::string(kLoginRefused));
  }
  bool verified = VerifyPassword(DSU().PasswordHash.View(), password);
  if (!verified || DSU().Disabled != 0) {
    return server::Status::Failure(std::string(kLoginRefused));
  }
  if (HashNeedsRenewal(DSU().PasswordHash.View())) {
    // Best effort: the login goes on with the old hash when the new one cannot be stored.
    if (auto renewed = HashPassword(password)) {
      DSU().PasswordHash = *renewed;
      classlib::FileManager::ForFile(kUsersFile).TryUpdate();
    }
  }
  LoginHandle& handle = AppNumQueue();
  handle.loginID = DSU().LoginID.Str();
  handle.firstName = DSU().FirstName.Str();
  handle.lastName = DSU().LastName.Str();
  handle.level = DSU().Level;
  return server::Status::Ok();
}

void LogOut() {
  AppNumQueue() = LoginHandle{};
}

}  // namespace accesslib
