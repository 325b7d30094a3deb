#include "torva/frame/ModuleWindow.h"

#include <stdexcept>

#include "platform/quarn/CRYSTALRPT.h"
#include "platform/quarn/Globals.h"
#include "platform/quarn/browse/QRBSQL1.h"
#include "platform/runtime/BoundNames.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Globals.h"
#include "platform/runtime/Window.h"
#include "torva/frame/ModuleObjects.h"
#include "torva/frame/PrintButton.h"

namespace torva {

using classlib::level::kBenign;
using classlib::level::kCancel;
using classlib::level::kNotify;

ModuleWindow::ModuleWindow(std::string procedure, runtime::Window& window)
    : quarn::BrowseWindow(std::move(procedure), window) {
  if (classlib::ErrorClass* errors = torva::ErrorReference(); errors != nullptr) SetErrorReference(*errors);
  if (classlib::INIClass* ini = torva::IniReference(); ini != nullptr) SetIniReference(*ini);
}

void ModuleWindow::UseRights(std::string key, std::string rightsList) {
  rights_.emplace(std::move(key), std::move(rightsList), quarn::AppNumQueue());
}

accesslib::WindowRights& ModuleWindow::Rights() {
  if (!rights_) throw std::logic_error(Procedure() + " has no rights list");
  return *rights_;
}

void ModuleWindow::UsePrintButton(int button, std::string reportID, std::string title) {
  printButtons_.push_back({button, std::move(reportID), std::move(title)});
}

int ModuleWindow::BeginWindow() {
  quarn::BrowseWindow::ErrorReference().SetProcedureName(Procedure());
  request = runtime::GlobalRequest();
  if (rights_) {
    rights_->Read();
    if (rights_->RefuseWithoutAccess()) return kCancel;
  }
  if (int result = BeginBrowseWindow(); result != kBenign) return result;
  // The window's placement is kept in the module's INI file under the procedure's name.
  iniMgr = IniReference();
  procedureName = Procedure();
  toolbar_.Init(Window());
  AddItem(toolbar_);
  AddItem(Translator());
  return kBenign;
}

void ModuleWindow::OpenWindow() {
  OpenBrowseWindow();
  openedWidth_ = Window().Width();
  openedHeight_ = Window().Height();
  if (rights_) rights_->Apply(Window());
}

int ModuleWindow::Kill() {
  if (!printButtons_.empty()) quarn::CRYSTALREPORT().Reset();
  return BrowseWindow::Kill();
}

void ModuleWindow::Open() {
  BrowseWindow::Open();
  // A restored placement of another size shows another number of rows: the lists are
  // read again once, when the window takes the event that follows.
  if (Window().Width() != openedWidth_ || Window().Height() != openedHeight_) {
    openedWidth_ = Window().Width();
    openedHeight_ = Window().Height();
    Window().Post(runtime::event::kSized);
    reloadPending_ = true;
  }
}

void ModuleWindow::SetAlerts() {
  BrowseWindow::SetAlerts();
  if (rights_) rights_->AlertEditorKey(Window());
}

int ModuleWindow::TakeEvent() {
  if (!rights_) return BrowseWindow::TakeEvent();
  rights_->TakeEditorKey(Window());
  if (accesslib::WindowRights::DropsAccepted(Window())) return kNotify;
  int result = BrowseWindow::TakeEvent();
  if (HasWindow() && Window().IsOpen()) rights_->Apply(Window());
  return result;
}

int ModuleWindow::TakeWindowEvent() {
  int result = BrowseWindow::TakeWindowEvent();
  switch (Window().Event()) {
    case runtime::event::kGainFocus:
      if (rights_) rights_->Refresh(Window());
      break;
    case runtime::event::kSized:
      if (handlesResize_ && reloadPending_) {
        reloadPending_ = false;
        for (quarn::QRBSQL1* browse : Browses()) browse->Reset(1);
      }
      break;
    default:
      break;
  }
  return result;
}

int ModuleWindow::TakeAcceptedFirst() {
  for (const PrintButtonReport& print : printButtons_) {
    if (Window().Field() == print.button) PrintButton(print.reportID, print.title, runtime::BoundNames());
  }
  return kBenign;
}

}  // namespace torva
