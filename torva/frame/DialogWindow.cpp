#include "torva/frame/DialogWindow.h"

#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"

namespace torva {

using classlib::level::kBenign;
using classlib::level::kFatal;
using classlib::level::kNotify;

int DialogWindow::OpenDialog(const std::vector<classlib::RelationManager*>& relations,
                             const DialogControls& controls) {
  if (int result = BeginWindow(); result != kBenign) return result;
  controls_ = controls;
  firstField = controls.firstField;
  OpenRelations(relations);
  OpenWindow();
  return kBenign;
}

int DialogWindow::TakeAccepted() {
  int field = Window().Field();
  if (field != 0 && field == controls_.okButton) {
    Update();
    if (CheckValues() != kBenign) return kNotify;
    DoWork();
    response = runtime::kRequestCompleted;
    return kFatal;
  }
  if (field != 0 && field == controls_.cancelButton) {
    Window().Post(runtime::event::kCloseWindow);
    return kBenign;
  }
  return ModuleWindow::TakeAccepted();
}

}  // namespace torva
