#pragma once
// The indexes of the work tables that a record's keys cannot say: a session's placeholder
// row (Temp_APBatchTaxInvNo with Sys 0) is unique per session number, so that two windows
// that draw the same number at the same moment cannot both reserve it; the second insert
// is refused as a duplicate and that window draws again. Stateless; thread-safe.

#include <string>
#include <vector>

#include "server/drivers/Connection.h"

namespace server {

// The statements that make the indexes on the connection's engine when they are missing;
// run after the tables are made.
std::vector<std::string> WorkTableIndexTexts(const Connection& connection);

}  // namespace server
