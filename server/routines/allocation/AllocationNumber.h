#pragma once
// The line number of a new allocation (RPPmtAllocation.No_), drawn from the database's
// sequence "RPPmtAllocation" (PXSequence), so that two clerks adding at the same moment
// never get the same number. The sequence starts after the largest number in use, and a
// number that a row carries already (one the record layer numbered when a window added
// it) is passed. Works through the caller's connection, inside its transaction.
// The largest number in use is read only when the sequence is made.

#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "server/drivers/Connection.h"

namespace server {

core::Result<long long> DrawAllocationNumber(Connection& connection, const std::string& siteID);
// The numbers of `count` new allocations in one draw, in rising order: those as many
// draws one after the other would give.
core::Result<std::vector<long long>> DrawAllocationNumbers(Connection& connection,
                                                           const std::string& siteID,
                                                           long long count);

}  // namespace server
