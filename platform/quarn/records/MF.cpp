/*
 * Defines the inspection sheet's per-thread buffer and registers its file.
 */
#include "platform/quarn/records/MF.h"

#include "platform/records/FileDefinition.h"

namespace quarn {

QUARN_MF_FILES(TORVA_DEFINE_BUFFER)
TORVA_REGISTER_FILES(QUARN_MF_FILES);

}  // namespace quarn
