#include "platform/access/Access.h"
#include "platform/access/AccessMessages.h"
#include "platform/access/AccessTables.h"
#include "platform/access/LoginPasswordWindow.h"
#include "platform/access/Passwords.h"

namespace accesslib {

void SetLoginPassword(core::LONG appNumQueue) {
  if (ds_CurrentLevel(appNumQueue) != kSupervisorLevel) {
    ds_SecwinMessage(kSupervisorOnly);
    return;
  }
  LoginPasswordWindow window{appNumQueue};
  window.Run();
}

}  // namespace accesslib
