#pragma once
// The amount band of a transaction type's approval set that governs a document of that
// home amount, with its approvers in chain order (by group, then by place): of the bands
// of the type's set whose FromAmount is at most |amount| and whose ToAmount is 0 or at
// least |amount|, the one with the largest FromAmount, a tie going to the smallest PK_.
// A type without a set, an inactive set (Status 0), no such band or a band without
// approvers gives band 0 and no approvers. Reads through the caller's connection.

#include <string>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "server/drivers/Connection.h"

namespace server::approval {

struct Approver {
  std::string loginID;
  long long groupNo = 0;

  friend bool operator==(const Approver&, const Approver&) = default;
};

struct Band {
  long long pk = 0;  // 0: no approval applies
  std::vector<Approver> approvers;
};

core::Result<Band> GoverningBand(Connection& connection, const std::string& trType,
                                 const core::Decimal& homeAmount);

}  // namespace server::approval
