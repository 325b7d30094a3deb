// PRECOPYTAXGROUP_APSUPPLIER: copies the item tax groups of the supplier in the
// APSupplier buffer to another supplier, which the user types or picks; the database
// keeps the rows the other supplier has already. The dialog reads suppliers through the
// shared APSupplier buffer, whose supplier belongs to the supplier form that opened it:
// the buffer is given back as it came, however the dialog ends.

#include "platform/classlib/FileErrors.h"
#include "platform/classlib/FileManager.h"
#include "platform/core/CString.h"
#include "platform/core/SqlText.h"
#include "platform/core/Text.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/quarn/records/AP.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using classlib::level::kBenign;
using quarn::APS4;

// The names shown beside the codes hold 50 characters.
constexpr int kNameShown = 50;

const DialogProfile kProfile{
    .procedure = "PreCopyTaxGroup_APSupplier",
    .resource = "torva$torva187",
    .files = {"APSUPPLIER", "DUMMYTOTALS"},
    .firstField = "?TOSUPPID",
};

class CopyTaxGroupDialog : public DialogWindow {
 public:
  CopyTaxGroupDialog(const DialogProfile& profile, runtime::Window& window)
      : DialogWindow(profile, window), callersSupplier_(APS4()) {
    window.Bind("FromSuppID", fromSuppID_);
    window.Bind("FromSuppName", fromSuppName_);
    window.Bind("ToSuppID", toSuppID_);
    window.Bind("ToSuppName", toSuppName_);
  }

  int Kill() override {
    APS4() = callersSupplier_;
    return DialogWindow::Kill();
  }

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (field != 0 && field == Control("?TOSUPPID") && !w.AcceptAll()) {
      ShowTarget();
    } else if (field != 0 && field == Control("?LookupSupplier")) {
      TakeLookup();
    }
    return DialogWindow::TakeAccepted();
  }

 protected:
  int OpenedDialog() override {
    fromSuppID_ = APS4().SuppID.View();
    if (ReadSupplier(fromSuppID_.View())) {
      fromSuppName_ = core::Sub(APS4().SuppName.View(), 1, kNameShown);
    }
    Window().Display();
    return kBenign;
  }

  void DoWork() override {
    quarn::SendStatement("NoResultCall \"DBA\".AP_CopyTaxGroup('" +
                             core::SqlEscape(fromSuppID_.View()) + "','" +
                             core::SqlEscape(toSuppID_.View()) + "')",
                         quarn::SqlFailure::Untitled("Copy Tax Group to Other Supplier : "));
  }

 private:
  static bool ReadSupplier(std::string_view code) {
    APS4().SuppID = code;
    return classlib::FileManager::ForFile("APSUPPLIER").TryFetch("KEY1") == classlib::kNoError;
  }

  void ShowTarget() {
    if (ReadSupplier(toSuppID_.View())) {
      toSuppName_ = core::Sub(APS4().SuppName.View(), 1, kNameShown);
    } else {
      toSuppID_ = "";
      toSuppName_ = "";
    }
    Window().Display();
  }

  void TakeLookup() {
    Update();
    APS4().SuppID = toSuppID_.View();
    runtime::GlobalRequest() = runtime::kSelectRecord;
    SELECTSUPPID();
    if (runtime::GlobalResponse() == runtime::kRequestCompleted) toSuppID_ = APS4().SuppID.View();
    Reset(true);
    Window().Post(runtime::event::kAccepted, Control("?TOSUPPID"));
  }

  const quarn::APSupplier callersSupplier_;
  core::CSTRING<11> fromSuppID_, toSuppID_;
  core::CSTRING<51> fromSuppName_, toSuppName_;
};

const ExportRegistration kExport("PRECOPYTAXGROUP_APSUPPLIER", "()",
                                 &ExportedWindow<&PRECOPYTAXGROUP_APSUPPLIER>);

}  // namespace

void PRECOPYTAXGROUP_APSUPPLIER() {
  classlib::RunWindow<CopyTaxGroupDialog>(kProfile);
}

}  // namespace torva
