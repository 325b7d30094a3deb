#include "platform/classlib/ToolbarClass.h"

#include "platform/runtime/Event.h"
#include "platform/runtime/ToolbarButtons.h"
#include "platform/runtime/Window.h"

namespace classlib {

void ToolbarClass::Init(runtime::Window& window) {
  window_ = &window;
  targets_.clear();
  current_ = nullptr;
}

void ToolbarClass::Kill() {
  targets_.clear();
  current_ = nullptr;
}

void ToolbarClass::AddTarget(ToolbarTarget& target, int control) {
  targets_.push_back({&target, control});
  if (current_ == nullptr) {
    current_ = &target;
    DisplayButtons();
  }
}

void ToolbarClass::SetTarget(int control) {
  for (const Entry& e : targets_) {
    if (e.control == control && current_ != e.target) {
      current_ = e.target;
      DisplayButtons();
      return;
    }
  }
}

bool ToolbarClass::TakeEvent() {
  if (window_ == nullptr) return false;
  if (window_->Event() == runtime::event::kSelected) SetTarget(window_->Field());
  if (window_->Event() != runtime::event::kAccepted ||
      !runtime::toolbar::IsToolbarButton(window_->Field())) {
    return false;
  }
  if (current_ != nullptr) current_->TakeToolbar(window_->Field());
  return true;
}

void ToolbarClass::DisplayButtons() {
  if (window_ != nullptr)
    window_->SetToolbarButtons(current_ ? current_->ToolbarButtons() : std::vector<int>{});
}

}  // namespace classlib
