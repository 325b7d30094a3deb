// SELECT_POBATCHSHIPPROJECT: the received purchase orders that carry a project, for a type that
// works with projects; the invoice header's order-number lookup opens it.

#include "torva/frame/ModuleExports.h"
#include "torva/purchase/OrderBatchPicker.h"
#include "torva/purchase/PurchaseWindows.h"

namespace torva {
namespace {

const ExportRegistration kExport("SELECT_POBATCHSHIPPROJECT", "()",
                                 &ExportedWindow<&Select_POBatchShipProject>);

}  // namespace

void Select_POBatchShipProject() {
  classlib::RunWindow<OrderBatchPicker>(OrderBatchProfile(true), true);
}

}  // namespace torva
