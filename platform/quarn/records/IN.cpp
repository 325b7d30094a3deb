#include "platform/quarn/records/IN.h"

#include "platform/records/FileDefinition.h"

namespace quarn {

QUARN_IN_FILES(TORVA_DEFINE_BUFFER)
TORVA_REGISTER_FILES(QUARN_IN_FILES);

}  // namespace quarn
