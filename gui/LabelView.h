#pragma once
// A prompt or a string control as a label: a prompt shows its text, with its access key
// leading to the field it names; a string shows its use variable's value, or its text.
// GUI thread only.

#include <QLabel>

#include "gui/ControlView.h"

namespace gui {

class LabelView : public ControlView {
 public:
  LabelView(runtime::Control& control, WindowView& window);

  // The field the prompt's access key moves to.
  void SetBuddy(QWidget* field);
  bool ShowsValue() const;

 protected:
  void ShowValue() override;
  void ShowTexts() override;

 private:
  void ShowContent();

  QLabel* label_;
};

}  // namespace gui
