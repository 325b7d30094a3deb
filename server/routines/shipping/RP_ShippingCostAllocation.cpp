// RP_ShippingCostAllocation(site, sys, mode) answers whether the document's shipping cost
// can be carried to its receivings: 0 when it can (or it has no shipping-cost line), 2
// when a shipping-cost line lacks its supplier, its receiving or (basis 5) its line, or
// names a receiving that cannot bear it, 3 when the document's entity has no shipping
// cost set up, 4 and 5 when a weight or volume basis meets an item without it. The mode
// (1, the approval check) selects nothing else. A pure read, so that the approve-all run
// may ask it per document.

#include "server/routines/ClippedText.h"
#include "server/routines/RoutineRegistry.h"
#include "server/routines/shipping/ShippingCostPlan.h"

namespace server::shipping {
namespace {

core::Result<SqlValue> ShippingCostAllocation(RoutineCall& call) {
  using R = core::Result<SqlValue>;
  auto plan = PlanShippingCost(call.connection, ClippedText(call.Argument(0)),
                               call.Argument(1).AsInteger(), ShippingCostSpread::kCheckOnly);
  if (!plan) return R::Failure(plan.Error());
  return R(SqlValue::Integer(static_cast<long long>(plan->check)));
}

const RoutineRegistration kShippingCost({
    .name = "RP_ShippingCostAllocation",
    .parameters = {"SiteID", "Sys", "Mode"},
    .body = &ShippingCostAllocation,
});

}  // namespace
}  // namespace server::shipping
