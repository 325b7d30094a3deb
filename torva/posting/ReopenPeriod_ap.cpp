// REOPENPERIOD_AP: reopens the current period for AP once the general ledger has reopened
// it and while the next period is open; the database is told the login as well.

#include <string>

#include "platform/classlib/FileManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/records/PX.h"
#include "platform/records/Record.h"
#include "platform/runtime/MessageBox.h"
#include "torva/frame/ModuleExports.h"
#include "torva/frame/ReadByKey.h"
#include "torva/posting/PostingWindows.h"
#include "torva/posting/ReopenPeriodDialog.h"
#include "torva/posting/UnrealisedRun.h"

namespace torva {
namespace {

const DialogProfile kProfile{
    .procedure = "ReopenPeriod_ap",
    .resource = "torva$torva067",
    .rights = {.key = "ReopePeriod_AP"},
    .files = {"DUMMYTOTALS", "PXPERIOD"},
    .firstField = "?OK",
    .countsWindow = true,
};

class ReopenWithChecks : public ReopenPeriodDialog {
 public:
  using ReopenPeriodDialog::ReopenPeriodDialog;

 protected:
  // Two refusals in a fixed order: the ledger's status of the current period first, then the AP
  // status of the period after it. The first one met is the only one shown.
  int CheckReopen() override {
    ReadCurrentPeriod();
    if (quarn::PXP().GL_Status != 0)
      return Refuse("General Ledger application has to be reopened first.");
    // This is the same buffer that held the current period, not a second record. GL_Status has to
    // be tested before the clearing wipes it.
    quarn::PXPeriod& next = quarn::PXP();
    records::ClearRecord(next);
    next.PeriodID = quarn::GLO_CurrentPeriod() + 1;
    // The status counts only after a successful read, so a next period without a row does not
    // refuse. With current period 40, row 41 with AP_Status 1 refuses and with 0 lets the
    // reopening go on.
    if (ReadByKey(classlib::FileManager::ForFile("PXPERIOD"), "PXP:KEY1") == classlib::kNoError &&
        next.AP_Status != 0)
      return Refuse("Next period has to be reopened first.");
    return classlib::level::kBenign;
  }

  // The period is digits from std::to_string and needs no escaping; the login is text and does.
  std::string Statement(const std::string& period) const override {
    return "NoResultCall \"DBA\".APCreate_ReopenPeriod('" + period + "','" +
           core::SqlEscape(quarn::GLO_CurrentLogin().View()) + "')";
  }

 private:
  static int Refuse(std::string_view text) {
    runtime::Message(text, "Failed", runtime::icon::kExclamation);
    return classlib::level::kNotify;
  }
};

const ExportRegistration kExport("REOPENPERIOD_AP", "()", &ExportedWindow<&REOPENPERIOD_AP>);

}  // namespace

void REOPENPERIOD_AP() {
  classlib::RunWindow<ReopenWithChecks>(kProfile);
}

}  // namespace torva
