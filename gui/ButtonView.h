#pragma once
// A button; a click (or Enter while it has the focus) sends the press. The window's
// default button is marked as such, but Enter reaches it through the runtime, which
// knows when it may be pressed. GUI thread only.

#include <QPushButton>

#include "gui/ControlView.h"

namespace gui {

class ButtonView : public ControlView {
 public:
  ButtonView(runtime::Control& control, WindowView& window);

  bool PressesOnEnter() const override { return true; }
  // A button that belongs beside the field before it: "..." or an image only.
  bool IsFieldButton() const;

 protected:
  void ShowTexts() override;

 private:
  QPushButton* button_;
};

}  // namespace gui
