#include "platform/access/Access.h"
#include "platform/access/AccessTables.h"
#include "platform/classlib/FileManager.h"

namespace accesslib {

void ds_CloseTables() {
  for (std::string_view label : {kUsersFile, kRightsFile, kMessagesFile}) {
    classlib::FileManager& file = classlib::FileManager::ForFile(label);
    while (file.IsOpen()) file.Close();
  }
}

}  // namespace accesslib
