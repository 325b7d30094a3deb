/*
 * Returns the level of the user logged in on a session, or 0 without a login; an error is shown,
 * but the level is still returned.
 */
#include "platform/access/Access.h"
#include "platform/access/AccessMessages.h"
#include "platform/access/AccessRows.h"
#include "platform/access/Sessions.h"

namespace accesslib {

core::LONG ds_CurrentLevel(core::LONG appNumQueue) {
  std::optional<std::string> login = SessionLogin(appNumQueue);
  if (!login) return 0;
  std::string error;
  int level = ActiveLevel(*login, error);
  if (!error.empty()) ShowFileError(error);
  return level;
}

}  // namespace accesslib
