#pragma once
// A spin control as a spin box over the control's range; the number is sent when the
// field is left or a key goes to the window. GUI thread only.

#include <QSpinBox>

#include "gui/ControlView.h"

namespace gui {

class SpinView : public ControlView {
 public:
  SpinView(runtime::Control& control, WindowView& window);

  void CommitInput() override;

 protected:
  void ShowValue() override;
  void ShowState() override;

 private:
  QSpinBox* spin_;
  QString shown_;
};

}  // namespace gui
