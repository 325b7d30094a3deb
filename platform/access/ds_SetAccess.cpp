/*
 * Runs the rights editor for a key when the session's level is the supervisor's; any other level
 * gets a message and no editor is built.
 */
#include "platform/access/Access.h"
#include "platform/access/AccessMessages.h"
#include "platform/access/AccessTables.h"
#include "platform/access/RightsEditor.h"

namespace accesslib {

void ds_SetAccess(core::LONG appNumQueue, std::string_view key, std::string_view rightsList) {
  if (ds_CurrentLevel(appNumQueue) != kSupervisorLevel) {
    ds_SecwinMessage(kSupervisorOnly);
    return;
  }
  RightsEditor editor{appNumQueue, std::string(key), rightsList};
  editor.Run();
}

}  // namespace accesslib
