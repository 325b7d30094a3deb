#pragma once
// A check box; a click sends the state the user gave it, and the model's value, read
// against the check's true value, shows. GUI thread only.

#include <QCheckBox>

#include "gui/ControlView.h"

namespace gui {

class CheckView : public ControlView {
 public:
  CheckView(runtime::Control& control, WindowView& window);

 protected:
  void ShowValue() override;
  void ShowState() override;
  void ShowTexts() override;

 private:
  QCheckBox* check_;
};

}  // namespace gui
