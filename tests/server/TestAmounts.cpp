/*
 * Defines and registers the buffer of the test amounts table.
 */
#include "tests/server/TestAmounts.h"

#include "platform/records/FileDefinition.h"

namespace testsupport {

TEST_AMOUNT_FILES(TORVA_DEFINE_BUFFER)
TORVA_REGISTER_FILES(TEST_AMOUNT_FILES);

}  // namespace testsupport
