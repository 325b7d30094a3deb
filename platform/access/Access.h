#pragma once
// The access-control library as the module calls it: the rights mask of the current
// login for a window key, the rights editor, the login's level and name, the list of
// users, the library's messages, its settings and the closing of its tables. The calls
// that answer for a login take the handle of its session (the data module's AppNumQueue,
// which LogIn filled). Used on the calling window's thread; the settings are shared by
// all threads.

#include <string>
#include <string_view>

#include "platform/access/UsersQueue.h"
#include "platform/core/FieldTypes.h"

namespace accesslib {

// The rights mask of the login for the window of the key: bit n set when the login holds
// the right at position n of the window's list. A supervisor holds every right; nobody
// logged in, an unknown or disabled login, or a key without rights for the login holds
// none. The options word is 0 for the mask itself, the only form the module asks for.
core::LONG ds_Allowed(core::LONG appNumQueue, std::string_view key, core::LONG options);

// The rights editor for the key, its rights list naming the positions (32 positions
// separated by '|'); returns when the editor closes. Only a supervisor may open it: any
// other login gets the library's "SupervisorOnly" message and no editor.
void ds_SetAccess(core::LONG appNumQueue, std::string_view key, std::string_view rightsList);

// The login's level as it stands now (3 is the supervisor); 0 when nobody is logged in.
core::LONG ds_CurrentLevel(core::LONG appNumQueue);
// The login's name, first and last name parts with a blank between; the login itself
// when its row has no names.
std::string ds_CurrentName(core::LONG appNumQueue);

// Fills the queue with every login of the library, freeing what it held; the number of
// entries.
size_t ds_UsersEx(UsersQueue& users);

// Shows the library's message of the key ("AccessRestricted") and returns the button the
// user chose.
int ds_SecwinMessage(std::string_view messageKey);

// Settings made when the module loads: the library's data path, and the typeface of its
// windows. The library's tables live in the suite's database whatever the path says, and
// the front end lays windows out in its own font; both are kept for whoever asks.
void ds_SetPath(std::string_view path, std::string_view secondPath, std::string_view thirdPath,
                core::LONG option1, core::LONG option2, core::LONG option3);
void ds_SetDefaultFont(std::string_view typeface, core::LONG characterSet, core::LONG size,
                       core::LONG color, core::LONG style, core::LONG angle, core::LONG weight,
                       core::LONG pitch);
// Closes this thread's files of the library's tables (they open again on the next use).
void ds_CloseTables();

}  // namespace accesslib
