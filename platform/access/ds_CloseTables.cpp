#include "platform/access/Access.h"
#include "platform/access/AccessTables.h"
#include "platform/classlib/FileManager.h"

namespace accesslib {

void ds_CloseTables() {
  for (std::string_view label : {kUsersFile, kRightsFile, kMessagesFile}) {
    // At the program's end this thread's managers are gone, and with them what was open.
    classlib::FileManager* file = classlib::FileManager::ForFileIfMade(label);
    while (file != nullptr && file->IsOpen()) file->Close();
  }
}

}  // namespace accesslib
