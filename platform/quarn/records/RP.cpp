/*
 * Defines and registers the RP record buffers from the list that declares them.
 */
#include "platform/quarn/records/RP.h"

#include "platform/records/FileDefinition.h"

namespace quarn {

QUARN_RP_FILES(TORVA_DEFINE_BUFFER)
TORVA_REGISTER_FILES(QUARN_RP_FILES);

}  // namespace quarn
