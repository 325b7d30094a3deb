// AP_EXCEPTIONLOG: the AP entries of the exception log from one day to another (today to
// today when it opens): the database copies them into a session of their own, the list
// shows them, and the session's rows are deleted when the list closes. The dates go to
// the database as they stand.

#include <string>

#include "platform/core/Date.h"
#include "platform/quarn/SqlCall.h"
#include "platform/quarn/SqlPassThrough.h"
#include "platform/runtime/Window.h"
#include "torva/frame/DialogWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/posting/TaxWindows.h"

namespace torva {
namespace {

const DialogProfile kProfile{
    .procedure = "AP_ExceptionLog",
    .resource = "torva$torva097",
    .files = {"DUMMYTOTALS"},
    .firstField = "?DATE1",
};

class ExceptionLogDialog : public DialogWindow {
 public:
  ExceptionLogDialog(const DialogProfile& profile, runtime::Window& window)
      : DialogWindow(profile, window) {
    window.Bind("DATE1", from_);
    window.Bind("DATE2", to_);
  }

 protected:
  int OpenedDialog() override {
    from_ = core::Date::Today();
    to_ = core::Date::Today();
    Window().Display();
    return classlib::level::kBenign;
  }

  void DoWork() override {
    core::LONG session = static_cast<core::LONG>(
        quarn::QueryNumber(quarn::SqlCall("select DBA.PX_InsertTempExceptionLog")
                               .Date(from_)
                               .Date(to_)
                               .Login()
                               .Text("AP")
                               .Str())
            .ToInteger());
    BROWSEAP_PXEXCEPTIONLOG(session);
    Window().Display();
    quarn::SendStatement("Delete from DBA.PXTempExceptionLog where SessionID=" +
                         std::to_string(session));
  }

 private:
  core::DATE from_, to_;
};

const ExportRegistration kExport("AP_EXCEPTIONLOG", "()", &ExportedWindow<&AP_EXCEPTIONLOG>);

}  // namespace

void AP_EXCEPTIONLOG() {
  classlib::RunWindow<ExceptionLogDialog>(kProfile);
}

}  // namespace torva
