/*
 * Defines and registers the ledger buffers from the header's list, where GLCOA has three: GLC7,
 * GLC and GLC3.
 */
#include "platform/quarn/records/GL.h"

#include "platform/records/FileDefinition.h"

namespace quarn {

QUARN_GL_FILES(TORVA_DEFINE_BUFFER)
TORVA_REGISTER_FILES(QUARN_GL_FILES);

}  // namespace quarn
