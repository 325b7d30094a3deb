// SELECTPROJECT_AP: the invoice header's order-number lookup, which offers the received
// orders with a project for a type in the RPTRType buffer that works with projects, and
// those without one for any other type.

#include <string>

#include "torva/frame/ModuleExports.h"
#include "torva/purchase/InvoiceFormSupport.h"
#include "torva/purchase/PurchaseWindows.h"

namespace torva {
namespace {

const ExportRegistration kExport("SELECTPROJECT_AP", "()", &ExportedWindow<&SELECTPROJECT_AP>);

}  // namespace

void SELECTPROJECT_AP() {
  std::string trType(quarn::RPT1().TrType.Clipped());
  bool withProject = invoice_form::ReadType(trType) && quarn::RPT1().UseProject == 1;
  if (withProject) {
    Select_POBatchShipProject();
  } else {
    Select_POBatchShip();
  }
}

}  // namespace torva
