// IC_OR_NO_AP: the instalment lookup of the document being allocated, as its inter-entity
// flag allows: every entity's, or its own entity's. The request and the lookup's response
// pass through.

#include "platform/quarn/records/RP.h"
#include "torva/frame/ModuleExports.h"
#include "torva/payment/PaymentAllocationWindows.h"

namespace torva {
namespace {

const ExportRegistration kExport("IC_OR_NO_AP", "()", &ExportedWindow<&IC_OR_NO_AP>);

}  // namespace

void IC_OR_NO_AP() {
  if (quarn::RPT().InterEntity != 0) {
    SELECT_APINVOICETOPAYENTITY();
  } else {
    SELECT_APINVOICETOPAY();
  }
}

}  // namespace torva
