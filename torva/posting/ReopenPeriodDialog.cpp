/*
 * Runs the shared steps of reopening a period: opening looks at the buffered period's status, an
 * accepted OK goes through CheckReopen, and the statement supplied by the derived dialog is sent
 * last.
 */
#include "torva/posting/ReopenPeriodDialog.h"

#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/posting/UnrealisedRun.h"

namespace torva {

int ReopenPeriodDialog::OpenedDialog() {
  // A status of 1 leaves OK enabled; 0 and 2 disable it.
  if (ReadCurrentPeriod() && (quarn::PXP().AP_Status == 0 || quarn::PXP().AP_Status == 2))
    Window()["?OK"].SetDisabled(true);
  return classlib::level::kBenign;
}

// A refusal closes the dialog after its box, as the statement's outcome does.
int ReopenPeriodDialog::CheckValues() {
  if (CheckReopen() == classlib::level::kBenign) return classlib::level::kBenign;
  Window().Post(runtime::event::kCloseWindow);
  return classlib::level::kNotify;
}

void ReopenPeriodDialog::DoWork() {
  std::string period = std::to_string(quarn::GLO_CurrentPeriod());
  // The success box depends on the result of SendStatement; a false result ends without it.
  if (quarn::SendStatement(Statement(period))) {
    runtime::Message("Success : Re-opening Accounting Period " + period, "Reopen Period",
                     runtime::icon::kAsterisk);
  }
}

}  // namespace torva
