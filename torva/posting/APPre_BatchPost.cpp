// APPRE_BATCHPOST: posts every approved, unposted AP document of the current period in
// the ranges into the destination batch (RP_CreateGL), after checking that the previous
// period has its closing rate (unless this is the opening-balance period).

#include <string>

#include "platform/core/Text.h"
#include "platform/quarn/DummyTotalsView.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/records/PX.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleExports.h"
#include "torva/posting/BatchPostingDialog.h"
#include "torva/posting/PostingWindows.h"

namespace torva {
namespace {

// The last argument is true here and false for the unpost dialog, which asks for no batch.
const DialogProfile kProfile = BatchPostingProfile("APPre_BatchPost", "torva$torva063", true);

class BatchPostDialog : public BatchPostingDialog {
 public:
  BatchPostDialog(const DialogProfile& profile, runtime::Window& window)
      : BatchPostingDialog(profile, window) {
    window.Bind("LOC:BatchDescription", batchDescription_);
    window.Bind("LOC:BatchID", batchID_);
  }

 protected:
  std::string StateTerms(int approved) const override {
    // This fragment ends with "and" and the one below begins with it, since both are joined into a
    // longer condition. The spaces at their ends matter for the same reason.
    return "Approved=" + std::to_string(approved) + " and Posted=0 and a.Void_=0 and ";
  }
  std::string AfterEntityTerms() const override { return "and b.System_=0 "; }

  const char* MissingOwnField() const override {
    // Tests the batch number but names the description control, which is where the user is sent. A
    // null result means nothing is missing.
    return batchID_.IsBlank() ? "?LOC:BatchDescription" : nullptr;
  }

  // Posting in this period needs the closing rate of the previous one.
  int CheckRun() override {
    // Relies on PXP already holding the current period, as it is not read here. The
    // opening-balance period returns early because no earlier rate is required of it.
    const quarn::PXPeriod& period = quarn::PXP();
    if (period.PeriodID != quarn::GLO_CurrentPeriod() || period.BeginningPeriod == 1)
      return classlib::level::kBenign;
    quarn::DummyTotalsView view({quarn::dummy::kCount});
    // The previous period is the current number less one, so period 25 looks up 24. The rate's ID
    // arrives in Long1, where 0 counts as no closing rate.
    view.Query("select ClosingRateID from DBA.PXPeriod where PeriodID = " +
                   std::to_string(quarn::GLO_CurrentPeriod() - 1),
               quarn::SqlFailure::Untitled("Closing Rate ="));
    if (quarn::DUM().Long1 != 0) return classlib::level::kBenign;
    runtime::Message("There is no closing rate in previous period.", "Warning",
                     runtime::icon::kExclamation);
    return classlib::level::kNotify;
  }

  std::string_view StatementHead() const override { return "NoResultCall DBA.RP_CreateGL"; }
  // Adds the batch number as a text argument of the posting call.
  void AddBatch(quarn::SqlCall& call) const override { call.Text(batchID_.View()); }

  std::string ReportCaption() const override { return "AP Post to GL"; }
  std::string ReportText(long long done, long long failed) const override {
    // The bar breaks the line in the message box, so 3 done and 1 failed appear as two lines.
    return std::to_string(done) + " Journal(s) posted successfully.|" + std::to_string(failed) +
           " Journal(s) failed to be posted.";
  }

 private:
  // Bound for the window; the batch number below is what the check and the posting call use.
  core::CSTRING<51> batchDescription_;
  core::CSTRING<11> batchID_;
};

const ExportRegistration kExport("APPRE_BATCHPOST", "()", &ExportedWindow<&APPRE_BATCHPOST>);

}  // namespace

void APPRE_BATCHPOST() {
  classlib::RunWindow<BatchPostDialog>(kProfile);
}

}  // namespace torva
