#pragma once
// The frame's record toolbar as a window sees it: presses of the toolbar buttons reach the
// window as accepted events, and the toolbar hands each to its current target, the target
// whose control last took the focus. Used on the window's thread.

#include <vector>

#include "platform/classlib/ToolbarTarget.h"

namespace runtime {
class Window;
}

namespace classlib {

class ToolbarClass {
 public:
  void Init(runtime::Window& window);
  void Kill();

  // A target and the control whose focus makes it current (0: none); the first target
  // added is current until another control takes the focus.
  void AddTarget(ToolbarTarget& target, int control);
  void SetTarget(int control);
  ToolbarTarget* Target() const { return current_; }

  // Takes the window's current event when it is a toolbar press or moves the target;
  // true when the event was a toolbar press.
  bool TakeEvent();
  // Tells the window which toolbar buttons its current target uses.
  void DisplayButtons();

 private:
  struct Entry {
    ToolbarTarget* target;
    int control;
  };
  runtime::Window* window_ = nullptr;
  std::vector<Entry> targets_;
  ToolbarTarget* current_ = nullptr;
};

}  // namespace classlib
