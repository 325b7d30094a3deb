// fAP_Allocated: one allocation of the supplier-statement movement in the vAPMov buffer
// to an invoice instalment of its entity, booked at once by its own realised-exchange
// journal for the statement's period and entity.

#include "torva/frame/ModuleExports.h"
#include "torva/payment/AllocatedForm.h"
#include "torva/payment/AllocatedWindows.h"

namespace torva {
namespace {

const FormProfile kProfile =
    AllocatedFormProfile("fAP_Allocated", "torva$torva115", &IC_OR_NOMOVT_AP);

const ExportRegistration kExport("FAP_ALLOCATED", "(SHORT,STRING)", &ExportedCall<&FAP_ALLOCATED>);

}  // namespace

void FAP_ALLOCATED(core::SHORT periodID, std::string_view entityID) {
  classlib::RunWindow<AllocatedForm>(kProfile, AllocationPayer::Movement(periodID, entityID));
}

}  // namespace torva
