#include "platform/quarn/records/PR.h"

#include "platform/records/FileDefinition.h"

namespace quarn {

// The header declares its buffers from this same list, so definitions match.
QUARN_PR_FILES(TORVA_DEFINE_BUFFER)
TORVA_REGISTER_FILES(QUARN_PR_FILES);

}  // namespace quarn
