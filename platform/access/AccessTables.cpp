#include "platform/access/AccessTables.h"

#include "platform/quarn/FileDefinition.h"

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

const quarn::FileRegistration kFiles({
    quarn::DefineFile<DSUser, &DSU>(std::string(kUsersFile), "DSU"),
    quarn::DefineFile<DSRight, &DSR>(std::string(kRightsFile), "DSR"),
    quarn::DefineFile<DSMessage, &DSM>(std::string(kMessagesFile), "DSM"),
});

}  // namespace
}  // namespace accesslib
