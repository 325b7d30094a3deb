#include "platform/access/Access.h"
#include "platform/access/AccessMessages.h"
#include "platform/access/AccessRows.h"
#include "platform/access/AccessTables.h"
#include "platform/classlib/FileErrors.h"

namespace accesslib {
namespace {

constexpr core::LONG kEveryRight = -1;  // all 32 bits

}  // namespace

core::LONG ds_Allowed(const LoginHandle& handle, std::string_view key, core::LONG /*options*/) {
  if (!handle.IsLoggedIn()) return 0;
  std::string error;
  int user = FetchUser(handle.loginID, error);
  if (user == classlib::kFileSystemError) ShowFileError(error);
  if (user != classlib::kNoError || DSU().Disabled != 0) return 0;
  if (DSU().Level == kSupervisorLevel) return kEveryRight;
  core::LONG mask = 0;
  if (FetchMask(key, handle.loginID, mask, error) != classlib::kNoError) ShowFileError(error);
  return mask;
}

}  // namespace accesslib
