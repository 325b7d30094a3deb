#pragma once
// A text control as a multi-line editor: Enter breaks a line there, and the text is
// sent when the field is left. GUI thread only.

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
  QPlainTextEdit* edit_;
  QString shown_;
};

}  // namespace gui
