#pragma once
// The resizer of a window: makes the window resizable by the user and keeps it at least
// its minimum size. The strategy tells the front end how the controls follow the window
// (it lays them out in order; there are no coordinates to move). Used on the window's
// thread.

#include "platform/classlib/WindowComponent.h"

namespace runtime {
class Window;
}

namespace classlib {

class WindowResizeClass : public WindowComponent {
 public:
  // Strategies: controls keep their place, spread with the window, or grow with it.
  static constexpr int kLockPositions = 0;
  static constexpr int kSpread = 1;
  static constexpr int kResize = 2;

  // With setMinSize the window's size when the resizer starts is its minimum. A maximum
  // has no meaning for a layout without coordinates, so setMaxSize is taken and unused.
  void Init(runtime::Window& window, int strategy, int setMinSize, int setMaxSize);
  int Strategy() const { return strategy_; }

  int TakeEvent() override;
  void Kill() override;

 private:
  runtime::Window* window_ = nullptr;
  int strategy_ = kResize;
};

}  // namespace classlib
