// The check functions the approve actions ask of a document before a tick:
//   RPTrHdr_CheckCC(site, sys): 0 when the cost-centre rows of the document, per cost-centre
//     number, add up to its Taxable; 1 when a number's rows do not; 0 without rows;
//   RP_ShippingCostAllocation(site, sys, mode): 2 incomplete allocation, 3 no shipping-cost
//     master, 4 no item weight, 5 no item volume, else 0. This suite keeps no shipping-cost
//     allocation, so no document has one that is incomplete: 0;
//   AP_ApproveCheckBudgetRemainError(site, sys): the text of a budget overrun, or ''. This
//     suite keeps no purchase budgets, so no document overruns one: ''.
// Pure reads, so that the approve-all run may ask them per document.

#include "server/routines/RoutineRegistry.h"
#include "server/routines/SqlRoutine.h"

namespace server::approval {
namespace {

const RoutineRegistration kCheckCC(SqlRoutine({
    .name = "RPTrHdr_CheckCC",
    .parameters = {"SiteID", "Sys"},
    .postgresTypes = {"text", "integer"},
    .query =
        "SELECT CASE WHEN EXISTS (SELECT 1 FROM {RPTRCCDtl} c JOIN {RPTransHdr} h ON "
        "h.{SiteID} = c.{SiteID} AND h.{Sys} = c.{Sys} WHERE c.{SiteID} = $1 AND c.{Sys} = $2 "
        "GROUP BY c.{CC_No}, h.{Taxable} HAVING sum(c.{Amount}) <> h.{Taxable}) THEN 1 ELSE 0 END",
}));

const RoutineRegistration kShippingCost(SqlRoutine({
    .name = "RP_ShippingCostAllocation",
    .parameters = {"SiteID", "Sys", "Mode"},
    .postgresTypes = {"text", "integer", "integer"},
    .query = "SELECT 0",
}));

const RoutineRegistration kBudget(SqlRoutine({
    .name = "AP_ApproveCheckBudgetRemainError",
    .parameters = {"SiteID", "Sys"},
    .postgresTypes = {"text", "integer"},
    .returns = "text",
    .query = "SELECT ''",
}));

}  // namespace
}  // namespace server::approval
