// SELECT_POBATCHSHIP: the received purchase orders without a project, for a type that keeps none;
// the invoice header's order-number lookup opens it.

#include "torva/frame/ModuleExports.h"
#include "torva/purchase/OrderBatchPicker.h"
#include "torva/purchase/PurchaseWindows.h"

namespace torva {
namespace {

const ExportRegistration kExport("SELECT_POBATCHSHIP", "()", &ExportedWindow<&Select_POBatchShip>);

}  // namespace

void Select_POBatchShip() {
  classlib::RunWindow<OrderBatchPicker>(OrderBatchProfile(false), false);
}

}  // namespace torva
