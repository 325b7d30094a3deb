/*
 * Defines and registers the buffers that AP.h declares.
 */
#include "platform/quarn/records/AP.h"

#include "platform/records/FileDefinition.h"

namespace quarn {

// New list entries need no edit here.
QUARN_AP_FILES(TORVA_DEFINE_BUFFER)
TORVA_REGISTER_FILES(QUARN_AP_FILES);

}  // namespace quarn
