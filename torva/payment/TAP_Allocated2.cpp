// TAP_Allocated2: the allocations of the payment, purchase return or debit adjustment in
// the RPTransHdr buffer, each booked at once by its own realised-exchange journal.

#include "torva/frame/ModuleExports.h"
#include "torva/payment/AllocatedList.h"
#include "torva/payment/AllocatedWindows.h"

namespace torva {
namespace {

const ListProfile kProfile = AllocatedListProfile(
    "TAP_Allocated2", "torva$torva119",
    {.key = "TAP_Allocated2",
     .rights = {
         {1, "Insert", {"?Insert"}}, {2, "Change", {"?Change"}}, {3, "Delete", {"?Delete"}}}});

const ExportRegistration kExport("TAP_ALLOCATED2", "()", &ExportedWindow<&TAP_ALLOCATED2>);

}  // namespace

void TAP_ALLOCATED2() {
  classlib::RunWindow<AllocatedList>(kProfile, AllocationPayer::Document(), &FAP_ALLOCATED2);
}

}  // namespace torva
