#include "platform/classlib/WindowResizeClass.h"

#include <algorithm>

#include "platform/classlib/Level.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Window.h"

namespace classlib {

void WindowResizeClass::Init(runtime::Window& window, int strategy, int setMinSize,
                             int /*setMaxSize*/) {
  window_ = &window;
  strategy_ = strategy;
  window.SetResizable(true, setMinSize ? window.Width() : 0, setMinSize ? window.Height() : 0);
}

int WindowResizeClass::TakeEvent() {
  if (window_ == nullptr || window_->Event() != runtime::event::kSized) return level::kBenign;
  int width = std::max(window_->Width(), window_->MinWidth());
  int height = std::max(window_->Height(), window_->MinHeight());
  window_->SetSize(width, height);
  return level::kBenign;
}

void WindowResizeClass::Kill() {
  window_ = nullptr;
}

}  // namespace classlib
