#include "platform/access/Access.h"
#include "platform/access/AccessMessages.h"
#include "platform/access/AccessRows.h"
#include "platform/access/AccessTables.h"
#include "platform/access/OwnPasswordWindow.h"
#include "platform/access/Passwords.h"
#include "platform/access/Sessions.h"
#include "platform/classlib/FileErrors.h"

namespace accesslib {

void ChangeOwnPassword(core::LONG appNumQueue) {
  std::optional<std::string> login = SessionLogin(appNumQueue);
  std::string error;
  bool active = login && FetchUser(*login, error) == classlib::kNoError && DSU().Disabled == 0;
  if (!error.empty()) ShowFileError(error);
  if (!active) {
    ds_SecwinMessage(kAccessRestricted);
    return;
  }
  OwnPasswordWindow window{*login};
  window.Run();
}

}  // namespace accesslib
