#pragma once
// The record toolbar's target in an update form: the navigation buttons save the row
// (through OK) and ask the calling list for the next one (VCRRequest), Insert saves and
// asks for a new row, History restores the focused field from the previous row saved.
// A viewed row closes on navigation instead. Used on the window's thread.

#include <vector>

#include "platform/classlib/ToolbarTarget.h"

namespace classlib {

class WindowManager;

class ToolbarUpdateClass : public ToolbarTarget {
 public:
  void Init(WindowManager& manager);

  bool TakeToolbar(int button) override;
  std::vector<int> ToolbarButtons() const override;

 private:
  WindowManager* manager_ = nullptr;
};

}  // namespace classlib
