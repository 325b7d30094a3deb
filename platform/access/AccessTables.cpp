#include "platform/access/AccessTables.h"

#include "platform/records/FileDefinition.h"

namespace accesslib {

ACCESS_FILES(TORVA_DEFINE_BUFFER)
TORVA_REGISTER_FILES(ACCESS_FILES);

}  // namespace accesslib
