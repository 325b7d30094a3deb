// TAPPMTSCHTEMP2: the new payment schedule of the debit adjustment the pending-approval
// list shows, to look at only.

#include "torva/frame/ModuleExports.h"
#include "torva/lookups/DocumentWindows.h"
#include "torva/lookups/ScheduleList.h"

namespace torva {
namespace {

const ListProfile kProfile =
    ScheduleListProfile("TAPPmtSchTemp2", "torva$torva203", kNewPaymentSchedule);

const ExportRegistration kExport("TAPPMTSCHTEMP2", "()", &ExportedWindow<&TAPPMTSCHTEMP2>);

}  // namespace

void TAPPMTSCHTEMP2() {
  classlib::RunWindow<ScheduleList>(kProfile, kNewPaymentSchedule);
}

}  // namespace torva
