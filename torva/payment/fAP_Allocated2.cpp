// fAP_Allocated2: one allocation of the document in the RPTransHdr buffer to an invoice
// instalment, booked at once by its own realised-exchange journal.

#include "torva/frame/ModuleExports.h"
#include "torva/payment/AllocatedForm.h"
#include "torva/payment/AllocatedWindows.h"

namespace torva {
namespace {

const FormProfile kProfile =
    AllocatedFormProfile("fAP_Allocated2", "torva$torva120", &IC_OR_NOMOVT2);

const ExportRegistration kExport("FAP_ALLOCATED2", "()", &ExportedWindow<&FAP_ALLOCATED2>);

}  // namespace

void FAP_ALLOCATED2() {
  classlib::RunWindow<AllocatedForm>(kProfile, AllocationPayer::Document());
}

}  // namespace torva
