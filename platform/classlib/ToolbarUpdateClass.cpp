#include "platform/classlib/ToolbarUpdateClass.h"

#include "platform/classlib/WindowManager.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/ToolbarButtons.h"
#include "platform/runtime/Window.h"

namespace classlib {

namespace {

int VcrRequestOf(int button) {
  using namespace runtime::toolbar;
  switch (button) {
    case kTop:
      return runtime::kVcrFirst;
    case kPageUp:
      return runtime::kVcrPageBackward;
    case kUp:
      return runtime::kVcrBackward;
    case kDown:
      return runtime::kVcrForward;
    case kPageDown:
      return runtime::kVcrPageForward;
    case kBottom:
      return runtime::kVcrLast;
    case kInsert:
      return runtime::kVcrInsert;
    default:
      return runtime::kVcrNone;
  }
}

}  // namespace

void ToolbarUpdateClass::Init(WindowManager& manager) {
  manager_ = &manager;
}

bool ToolbarUpdateClass::TakeToolbar(int button) {
  if (manager_ == nullptr) return false;
  runtime::Window& w = manager_->GetWindow();
  if (button == runtime::toolbar::kHistory) return manager_->RestoreField(w.FocusField());
  int vcr = VcrRequestOf(button);
  if (vcr == runtime::kVcrNone) return false;
  if (manager_->okControl == 0) {
    // Nothing to save: a viewed row just closes and the list moves on.
    if (vcr == runtime::kVcrInsert) return false;
    *manager_->vcrRequest = vcr;
    w.Post(runtime::event::kCloseWindow);
    return true;
  }
  *manager_->vcrRequest = vcr;
  w.Post(runtime::event::kAccepted, manager_->okControl);
  return true;
}

std::vector<int> ToolbarUpdateClass::ToolbarButtons() const {
  using namespace runtime::toolbar;
  std::vector<int> buttons{kTop, kPageUp, kUp, kDown, kPageDown, kBottom};
  if (manager_ != nullptr && manager_->okControl != 0) buttons.push_back(kInsert);
  if (manager_ != nullptr && manager_->historyKey != 0) buttons.push_back(kHistory);
  return buttons;
}

}  // namespace classlib
