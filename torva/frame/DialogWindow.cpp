/*
 * Runs a dialog from its profile: Init opens the files and window, OK checks the values and does
 * the work, and Kill takes back the window count. A refusal by CheckValues keeps the dialog open,
 * as does stayOpen_ when it is set by the end of DoWork. Otherwise OK reports completion and ends
 * the window with kFatal.
 */
#include "torva/frame/DialogWindow.h"

#include "platform/quarn/WindowCounts.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"

namespace torva {

using classlib::level::kBenign;
using classlib::level::kFatal;
using classlib::level::kNotify;

DialogWindow::DialogWindow(const DialogProfile& profile, runtime::Window& window)
    : ModuleWindow(std::string(profile.procedure), window), profile_(profile) {}

int DialogWindow::Init() {
  UseRights(profile_.rights);
  if (int result = BeginWindow(); result != kBenign) return result;
  okButton_ = Control(profile_.okButton);
  // An absent button is 0, which is why TakeAccepted rules out field 0 before comparing.
  cancelButton_ = profile_.cancelButton.empty() ? 0 : Control(profile_.cancelButton);
  firstField = profile_.firstField.empty() ? 0 : Control(profile_.firstField);
  OpenFiles(profile_.files);
  OpenWindow();
  AddDropLists(profile_.dropLists);
  if (profile_.countsWindow) {
    quarn::SETCOUNTWINDOW(1);
    counted_ = true;
  }
  if (int result = OpenedDialog(); result != kBenign) return result;
  SetAlerts();
  return kBenign;
}

int DialogWindow::Kill() {
  // Init can stop before the window is counted, so the count is taken back only if it was made.
  if (counted_) {
    quarn::SETCOUNTWINDOW(0);
    counted_ = false;
  }
  return ModuleWindow::Kill();
}

int DialogWindow::TakeAccepted() {
  int field = Window().Field();
  if (field != 0 && field == okButton_) {
    Update();
    if (CheckValues() != kBenign) return kNotify;
    DoWork();
    if (stayOpen_) {
      // Reset so that it holds for one press of OK only.
      stayOpen_ = false;
      return kNotify;
    }
    response = runtime::kRequestCompleted;
    return kFatal;
  }
  if (field != 0 && field == cancelButton_) {
    Window().Post(runtime::event::kCloseWindow);
    return kBenign;
  }
  return ModuleWindow::TakeAccepted();
}

}  // namespace torva
