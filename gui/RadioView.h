#pragma once
// A radio of an option; choosing it sends the radio, and the window's focus is then on
// the option, as the runtime keeps it. GUI thread only.

#include <QRadioButton>

#include "gui/ControlView.h"

namespace gui {

class RadioView : public ControlView {
 public:
  RadioView(runtime::Control& control, WindowView& window);

  QRadioButton* Button() const { return button_; }
  int FocusNumber() const override;

 protected:
  void ShowTexts() override;

 private:
  QRadioButton* button_;
};

}  // namespace gui
