// The frame tests' dialog: renames the type in the RPTRType buffer on the server. The new
// description must not be empty.

#include "FrameFixtures.h"
#include "platform/classlib/RelationManager.h"
#include "platform/core/SqlText.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/RP.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"

namespace frametest {
namespace {

using classlib::level::kBenign;
using classlib::level::kNotify;

class RenameDialog : public torva::DialogWindow {
 public:
  RenameDialog(runtime::Window& window, core::CSTRING<41>& description)
      : DialogWindow("FrameRenameDialog", window), description_(description) {}

  int Init() override {
    runtime::Window& w = Window();
    if (int result = OpenDialog({&dummy_}, {w.Equate("?LOC:Description"), w.Equate("?OK"),
                                            w.Equate("?Cancel")});
        result != kBenign) {
      return result;
    }
    description_ = "";
    SetAlerts();
    return kBenign;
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
  core::CSTRING<41>& description_;
  classlib::RelationManager& dummy_ = classlib::RelationManager::ForFile("DUMMYTOTALS");
};

}  // namespace

void FrameRenameDialog() {
  core::CSTRING<41> description;
  runtime::Window window("fixture$frame", "P1$WINDOW");
  window.Bind("LOC:Description", description);
  RenameDialog manager(window, description);
  runtime::GlobalResponse() = static_cast<uint8_t>(manager.Run());
}

}  // namespace frametest
