#pragma once
// The shipping cost a purchase invoice bills for goods already received: its
// shipping-cost lines (lines whose item's G/L group is a shipping-cost group, X 4), each
// naming the receiving of a supplier that bears the cost and the basis it is spread by
// (1 quantity, 2 value, 3 weight x quantity, 4 volume x quantity, 5 one line of the
// receiving), checked for completeness and, when asked, spread over the receivings' normal
// lines in the home currency: pro rata to each line's basis, the last line taking what the
// others leave, so that the shares add up to the cost exactly. Reads through the
// caller's connection; stateless.

#include <string>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/core/Result.h"
#include "server/drivers/Connection.h"

namespace server::shipping {

// What the check finds, as RP_ShippingCostAllocation answers it.
enum class ShippingCostCheck {
  kComplete = 0,
  kIncompleteAllocation = 2,  // a line without supplier, receiving or (basis 5) line
  kNoShippingCostMaster = 3,  // the invoice's entity has no shipping-cost set-up
  kNoItemWeight = 4,          // basis 3 meets an item without weight
  kNoItemVolume = 5,          // basis 4 meets an item without volume
};

// The share of the cost one receiving line bears.
struct ReceivingLineShare {
  long long lineNo = 0;
  std::string itemID, unitID, locationID;
  core::Decimal amount;  // home currency
};

// The cost one receiving bears, line by line in line order.
struct ReceivingShippingCost {
  std::string siteID;
  long long sys = 0;
  std::string suppID;
  std::vector<ReceivingLineShare> lines;
  core::Decimal Total() const;
};

struct ShippingCostPlan {
  ShippingCostCheck check = ShippingCostCheck::kComplete;
  // When complete and spread: one entry per receiving, in the order the invoice's lines
  // first name them.
  std::vector<ReceivingShippingCost> receivings;
};

enum class ShippingCostSpread { kCheckOnly, kWithAmounts };

// The plan of the document (site, Sys); an unknown document, or one without
// shipping-cost lines, is complete with nothing to spread. Spreading converts each
// line's taxable amount to the home currency at the document's rate period; a missing
// rate fails.
core::Result<ShippingCostPlan> PlanShippingCost(Connection& connection, const std::string& siteID,
                                                long long sys, ShippingCostSpread spread);

}  // namespace server::shipping
