// APTRANSFERBALANCE: carries the AP balances of the current period into the next period
// (APCreate_TransferBalance), when the period allows the transfer and the next period
// exists.

#include <string>

#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/PX.h"
#include "platform/records/Record.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/DialogWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/posting/PostingWindows.h"
#include "torva/posting/UnrealisedRun.h"

namespace torva {
namespace {

// The dialog has no entry fields of its own bound here, so it starts on OK.
const DialogProfile kProfile{
    .procedure = "APTransferBalance",
    .resource = "torva$torva066",
    .files = {"DUMMYTOTALS", "PXPERIOD"},
    .firstField = "?OK",
};

class TransferBalanceDialog : public DialogWindow {
 public:
  using DialogWindow::DialogWindow;

 protected:
  void DoWork() override {
    // The number is kept in p because the shared period record is about to be reused for the next
    // period.
    core::LONG p = quarn::GLO_CurrentPeriod();
    // The transfer flag must be tested before the record is cleared below, while PXP still holds
    // the current period.
    if (!ReadCurrentPeriod() || quarn::PXP().AP_Transfer != 1) {
      runtime::Message("Balance Transfer for Account Payable isn't allowed for this period.",
                       "Warning", runtime::icon::kExclamation);
      return;
    }
    quarn::PXPeriod& period = quarn::PXP();
    records::ClearRecord(period);
    // Periods are numbered consecutively, so with p at 25 the record read is 26. Reading it only
    // proves that the next period exists; nothing is taken from it.
    period.PeriodID = p + 1;
    if (ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") != classlib::kNoError) {
      runtime::Message("Next Accounting Period has not been set.", "Warning",
                       runtime::icon::kExclamation);
      return;
    }
    // The success message depends on the statement's result, and this method shows no message of
    // its own when it fails. The period goes to the procedure as quoted text.
    if (quarn::SendStatement("NoResultCall \"DBA\".APCreate_TransferBalance('" + std::to_string(p) +
                             "')")) {
      runtime::Message("Success : Balance Transfer from Period " + std::to_string(p) +
                           " to Period " + std::to_string(p + 1),
                       "Transfer Balance", runtime::icon::kAsterisk);
    }
  }
};

const ExportRegistration kExport("APTRANSFERBALANCE", "()", &ExportedWindow<&APTRANSFERBALANCE>);

}  // namespace

void APTRANSFERBALANCE() {
  classlib::RunWindow<TransferBalanceDialog>(kProfile);
}

}  // namespace torva
