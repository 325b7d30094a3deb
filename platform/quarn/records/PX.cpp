/*
 * Defines and registers the suite tables' buffers, both from one list.
 */
#include "platform/quarn/records/PX.h"

#include "platform/records/FileDefinition.h"

namespace quarn {

QUARN_PX_FILES(TORVA_DEFINE_BUFFER)
TORVA_REGISTER_FILES(QUARN_PX_FILES);

}  // namespace quarn
