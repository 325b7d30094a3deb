#pragma once
// What the frame's record toolbar drives: a browse (moves in its list, presses its
// buttons) or an update form (saves and moves to the next row, restores a field).
// Used on the window's thread.

#include <vector>

namespace classlib {

class ToolbarTarget {
 public:
  virtual ~ToolbarTarget() = default;
  // Takes a press of a toolbar button (runtime/ToolbarButtons.h); false when the target
  // has no use for the button.
  virtual bool TakeToolbar(int button) = 0;
  // The buttons the target uses, for the frame to enable.
  virtual std::vector<int> ToolbarButtons() const = 0;
};

}  // namespace classlib
