#include "platform/access/Access.h"
#include "platform/access/AccessMessages.h"
#include "platform/access/AccessRows.h"

namespace accesslib {

core::LONG ds_CurrentLevel(const LoginHandle& handle) {
  if (!handle.IsLoggedIn()) return 0;
  std::string error;
  int level = ActiveLevel(handle.loginID, error);
  if (!error.empty()) ShowFileError(error);
  return level;
}

}  // namespace accesslib
