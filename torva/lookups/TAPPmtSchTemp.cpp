// TAPPMTSCHTEMP: the new payment schedule of a debit adjustment, from the payment-schedule
// button of its header form.

#include "torva/frame/ModuleExports.h"
#include "torva/lookups/DocumentWindows.h"
#include "torva/lookups/ScheduleList.h"

namespace torva {
namespace {

const ListProfile kProfile = ScheduleListProfile(
    "TAPPmtSchTemp", "torva$torva201", kNewPaymentSchedule, "TAPPmtSchTemp", &FAPPMTSCHTEMP);

const ExportRegistration kExport("TAPPMTSCHTEMP", "()", &ExportedWindow<&TAPPMTSCHTEMP>);

}  // namespace

void TAPPMTSCHTEMP() {
  classlib::RunWindow<ScheduleList>(kProfile, kNewPaymentSchedule);
}

}  // namespace torva
