#pragma once
// The line number of a new allocation (RPPmtAllocation.No_), drawn from the database's
// sequence "RPPmtAllocation" (PXSequence), so that two clerks adding at the same moment
// never get the same number. The sequence starts after the largest number in use, and a
// number that a row carries already (one the record layer numbered when a window added
// it) is passed. Works through the caller's connection, inside its transaction.

#include <string>

#include "platform/core/Result.h"
#include "server/drivers/Connection.h"

namespace server {

core::Result<long long> DrawAllocationNumber(Connection& connection, const std::string& siteID);

}  // namespace server
