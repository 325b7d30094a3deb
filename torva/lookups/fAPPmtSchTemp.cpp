// FAPPMTSCHTEMP: one instalment of a debit adjustment's new payment schedule, for the
// request its list (TAPPmtSchTemp) hands over.

#include "torva/frame/ModuleExports.h"
#include "torva/lookups/DocumentWindows.h"
#include "torva/lookups/ScheduleForm.h"

namespace torva {
namespace {

const FormProfile kProfile =
    ScheduleFormProfile("fAPPmtSchTemp", "torva$torva202", kNewPaymentSchedule);

const ExportRegistration kExport("FAPPMTSCHTEMP", "()", &ExportedWindow<&FAPPMTSCHTEMP>);

}  // namespace

void FAPPMTSCHTEMP() {
  classlib::RunWindow<ScheduleForm>(kProfile, kNewPaymentSchedule);
}

}  // namespace torva
