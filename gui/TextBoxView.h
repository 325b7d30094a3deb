#pragma once
// A text control as a multi-line editor: Enter breaks a line there, and the text is
// sent when the field is left. An edit that would make the text longer than the control
// takes is undone, and the window's status text says why. GUI thread only.

#include <QPlainTextEdit>

#include "gui/ControlView.h"

namespace gui {

class TextBoxView : public ControlView {
 public:
  TextBoxView(runtime::Control& control, WindowView& window);

  void CommitInput() override;
  bool KeepsEnter() const override { return true; }

 protected:
  void ShowValue() override;
  void ShowState() override;

 private:
  void HoldToLimit();

  QPlainTextEdit* edit_;
  QString shown_;
  QString fitting_;  // the text before the user's last edit, which fits
  bool restoring_ = false;
};

}  // namespace gui
