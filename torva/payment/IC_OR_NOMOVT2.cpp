// IC_OR_NOMOVT2: the instalment lookup of the document whose allocations are booked by
// their own journals, as its inter-entity flag allows: every entity's, or its own
// entity's. The request and the lookup's response pass through.

#include "platform/quarn/records/RP.h"
#include "torva/frame/ModuleExports.h"
#include "torva/payment/AllocatedWindows.h"

namespace torva {
namespace {

const ExportRegistration kExport("IC_OR_NOMOVT2", "()", &ExportedWindow<&IC_OR_NOMOVT2>);

}  // namespace

void IC_OR_NOMOVT2() {
  if (quarn::RPT().InterEntity != 0) {
    SELECT_APINVOICETOPAYMOVTENTITY2();
  } else {
    SELECT_APINVOICETOPAYMOVT2();
  }
}

}  // namespace torva
