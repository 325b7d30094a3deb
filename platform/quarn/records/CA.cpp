/*
 * Expands the header's cash and bank list twice, so buffer definitions and registrations cannot
 * drift apart.
 */
#include "platform/quarn/records/CA.h"

#include "platform/records/FileDefinition.h"

namespace quarn {

QUARN_CA_FILES(TORVA_DEFINE_BUFFER)
TORVA_REGISTER_FILES(QUARN_CA_FILES);

}  // namespace quarn
