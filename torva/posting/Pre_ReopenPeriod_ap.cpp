// PRE_REOPENPERIOD_AP: reopens the current period for AP with no rights list and without
// the ledger's and the next period's checks; the database is told the period alone.

#include <string>

#include "torva/frame/ModuleExports.h"
#include "torva/posting/PostingWindows.h"
#include "torva/posting/ReopenPeriodDialog.h"

namespace torva {
namespace {

const DialogProfile kProfile{
    .procedure = "Pre_ReopenPeriod_ap",
    .resource = "torva$torva068",
    .files = {"DUMMYTOTALS", "PXPERIOD"},
    .firstField = "?OK",
    .countsWindow = true,
};

class ReopenAlone : public ReopenPeriodDialog {
 public:
  using ReopenPeriodDialog::ReopenPeriodDialog;

 protected:
  std::string Statement(const std::string& period) const override {
    return "NoResultCall \"DBA\".APCreate_ReopenPeriod('" + period + "')";
  }
};

const ExportRegistration kExport("PRE_REOPENPERIOD_AP", "()",
                                 &ExportedWindow<&PRE_REOPENPERIOD_AP>);

}  // namespace

void PRE_REOPENPERIOD_AP() {
  classlib::RunWindow<ReopenAlone>(kProfile);
}

}  // namespace torva
