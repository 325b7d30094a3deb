/*
 * Defines the payment run's record buffers and registers their files, both from the header's one
 * list.
 */
#include "platform/quarn/records/APPaymentRun.h"

#include "platform/records/FileDefinition.h"

namespace quarn {

QUARN_PAYMENT_RUN_FILES(TORVA_DEFINE_BUFFER)
TORVA_REGISTER_FILES(QUARN_PAYMENT_RUN_FILES);

}  // namespace quarn
