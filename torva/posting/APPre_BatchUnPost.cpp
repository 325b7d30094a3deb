// APPRE_BATCHUNPOST: unposts every approved, posted AP document of the current period in
// the ranges (RP_BatchUnpost); no batch and no closing rate are asked.

#include <string>

#include "platform/quarn/SqlCall.h"
#include "torva/frame/ModuleExports.h"
#include "torva/posting/BatchPostingDialog.h"
#include "torva/posting/PostingWindows.h"

namespace torva {
namespace {

const DialogProfile kProfile = BatchPostingProfile("APPre_BatchUnPost", "torva$torva064", false);

class BatchUnpostDialog : public BatchPostingDialog {
 public:
  using BatchPostingDialog::BatchPostingDialog;

 protected:
  std::string StateTerms(int approved) const override {
    return "Approved=" + std::to_string(approved) +
           " and Posted=1 and a.Void_=0 and System_=0 and ";
  }
  std::string AfterEntityTerms() const override { return ""; }

  std::string_view StatementHead() const override { return "NoResultCall DBA.RP_BatchUnpost"; }

  std::string ReportCaption() const override { return "AP Unpost from GL"; }
  std::string ReportText(long long done, long long failed) const override {
    return std::to_string(done) + " Journal(s) unposted successfully.|" + std::to_string(failed) +
           " Journal(s) failed to be unposted.";
  }
};

const ExportRegistration kExport("APPRE_BATCHUNPOST", "()", &ExportedWindow<&APPRE_BATCHUNPOST>);

}  // namespace

void APPRE_BATCHUNPOST() {
  classlib::RunWindow<BatchUnpostDialog>(kProfile);
}

}  // namespace torva
