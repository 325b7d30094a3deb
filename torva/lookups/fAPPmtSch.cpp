// FAPPMTSCH: one instalment of an invoice's or credit adjustment's payment schedule, for
// the request its list (TAPPmtSch) hands over.

#include "torva/frame/ModuleExports.h"
#include "torva/lookups/DocumentWindows.h"
#include "torva/lookups/ScheduleForm.h"

namespace torva {
namespace {

const FormProfile kProfile = ScheduleFormProfile("fAPPmtSch", "torva$torva043", kPaymentSchedule);

const ExportRegistration kExport("FAPPMTSCH", "()", &ExportedWindow<&FAPPMTSCH>);

}  // namespace

void FAPPMTSCH() {
  classlib::RunWindow<ScheduleForm>(kProfile, kPaymentSchedule);
}

}  // namespace torva
