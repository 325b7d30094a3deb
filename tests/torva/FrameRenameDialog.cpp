// The frame tests' dialog: renames the type in the RPTRType buffer on the server. The new
// description must not be empty.

#include "FrameFixtures.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"

namespace frametest {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

const torva::DialogProfile kProfile{
    .procedure = "FrameRenameDialog",
    .resource = "fixture$frame",
    .files = {"DUMMYTOTALS"},
    .firstField = "?LOC:Description",
};

class RenameDialog : public torva::DialogWindow {
 public:
  RenameDialog(const torva::DialogProfile& profile, runtime::Window& window)
      : DialogWindow(profile, window) {
    window.Bind("LOC:Description", description_);
  }

 protected:
  int CheckValues() override {
    if (!description_.IsBlank()) return kBenign;
    runtime::Message("Type the new description.", "Rename Type", runtime::icon::kExclamation);
    Window().Select(Window().Equate("?LOC:Description"));
    return kNotify;
  }

  void DoWork() override {
    quarn::SendStatement("Update DBA.RPTRType Set Description = " +
                         core::SqlString(description_.Clipped()) + " where TrType = " +
                         core::SqlString(quarn::RPT1().TrType.View()));
  }

 private:
  core::CSTRING<41> description_;
};

}  // namespace

void FrameRenameDialog() { classlib::RunWindow<RenameDialog>(kProfile); }

}  // namespace frametest
