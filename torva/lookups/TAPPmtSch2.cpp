// TAPPMTSCH2: the payment schedule of the document the pending-approval list shows, to
// look at only.

#include "torva/frame/ModuleExports.h"
#include "torva/lookups/DocumentWindows.h"
#include "torva/lookups/ScheduleList.h"

namespace torva {
namespace {

const ListProfile kProfile = ScheduleListProfile("TAPPmtSch2", "torva$torva102", kPaymentSchedule);

const ExportRegistration kExport("TAPPMTSCH2", "()", &ExportedWindow<&TAPPMTSCH2>);

}  // namespace

void TAPPMTSCH2() {
  classlib::RunWindow<ScheduleList>(kProfile, kPaymentSchedule);
}

}  // namespace torva
