// IC_OR_NOMOVT_AP: the instalment lookup of a supplier-statement movement, always of the
// movement's entity. The request and the lookup's response pass through.

#include "torva/frame/ModuleExports.h"
#include "torva/payment/AllocatedWindows.h"

namespace torva {
namespace {

const ExportRegistration kExport("IC_OR_NOMOVT_AP", "()", &ExportedWindow<&IC_OR_NOMOVT_AP>);

}  // namespace

void IC_OR_NOMOVT_AP() {
  SELECT_APINVOICETOPAYMOVT();
}

}  // namespace torva
