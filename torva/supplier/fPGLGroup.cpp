// FPGLGROUP: the form of one AP G/L integration group, its code and its name. A code with
// a character the suite does not allow in codes is refused and cleared, whenever the code
// is accepted.

#include "platform/quarn/records/AP.h"
#include "platform/runtime/Window.h"
#include "torva/frame/FormWindow.h"
#include "torva/frame/ModuleExports.h"
#include "torva/supplier/CodeCharacters.h"
#include "torva/supplier/SupplierWindows.h"

namespace torva {
namespace {

using classlib::level::kNotify;

const FormProfile kProfile{
    .procedure = "fPGLGroup",
    .resource = "torva$torva031",
    .table = "APGLGROUP",
    .firstField = "?APG:ID",
    .history = {{"?APG:ID", 1}, {"?APG:Description", 2}},
};

class GroupForm : public FormWindow {
 public:
  using FormWindow::FormWindow;

  int TakeAccepted() override {
    runtime::Window& w = Window();
    int field = w.Field();
    if (field != 0 && field == Control("?APG:ID") &&
        !AcceptCodeCharacters(quarn::APG().ID.View(), "Windows: Group ID")) {
      quarn::APG().ID = "";
      w.Display(field);
      w.Select(field);
      return kNotify;
    }
    return FormWindow::TakeAccepted();
  }
};

const ExportRegistration kExport("FPGLGROUP", "()", &ExportedWindow<&FPGLGROUP>);

}  // namespace

void FPGLGROUP() {
  classlib::RunWindow<GroupForm>(kProfile);
}

}  // namespace torva
