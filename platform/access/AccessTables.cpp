#include "platform/access/AccessTables.h"

#include "platform/records/FileDefinition.h"

namespace accesslib {

DSUser& DSU() {
  thread_local DSUser buffer;
  return buffer;
}

DSRight& DSR() {
  thread_local DSRight buffer;
  return buffer;
}

DSMessage& DSM() {
  thread_local DSMessage buffer;
  return buffer;
}

namespace {

const records::FileRegistration kFiles({
    records::DefineFile<DSUser, &DSU>(std::string(kUsersFile), "DSU"),
    records::DefineFile<DSRight, &DSR>(std::string(kRightsFile), "DSR"),
    records::DefineFile<DSMessage, &DSM>(std::string(kMessagesFile), "DSM"),
});

}  // namespace
}  // namespace accesslib
