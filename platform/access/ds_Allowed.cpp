/*
 * Works out a session user's rights on a key as a 32-bit mask: 0 without a login or for an unknown
 * or disabled user, every bit for a supervisor, otherwise the stored mask.
 */
#include "platform/access/Access.h"
#include "platform/access/AccessMessages.h"
#include "platform/access/AccessRows.h"
#include "platform/access/AccessTables.h"
#include "platform/access/Sessions.h"
#include "platform/classlib/FileErrors.h"

namespace accesslib {
namespace {

constexpr core::LONG kEveryRight = -1;  // all 32 bits

}  // namespace

core::LONG ds_Allowed(core::LONG appNumQueue, std::string_view key, core::LONG /*options*/) {
  std::optional<std::string> login = SessionLogin(appNumQueue);
  if (!login) return 0;
  std::string error;
  int user = FetchUser(*login, error);
  if (user == classlib::kFileSystemError) ShowFileError(error);
  // The result code is tested first, because DSU() holds this user's record only after FetchUser
  // returned kNoError.
  if (user != classlib::kNoError || DSU().Disabled != 0) return 0;
  if (DSU().Level == kSupervisorLevel) return kEveryRight;
  core::LONG mask = 0;
  if (FetchMask(key, *login, mask, error) != classlib::kNoError) ShowFileError(error);
  return mask;
}

}  // namespace accesslib
