#include "platform/quarn/records/PS.h"

#include "platform/records/FileDefinition.h"

namespace quarn {

// An order record added to the list needs no edit here.
QUARN_PS_FILES(TORVA_DEFINE_BUFFER)
TORVA_REGISTER_FILES(QUARN_PS_FILES);

}  // namespace quarn
