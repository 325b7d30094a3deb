#pragma once
// An option as a group box of its radios, one of which shows checked: the radio whose
// value the option's use variable holds. GUI thread only.

#include <QButtonGroup>
#include <QGroupBox>
#include <vector>

#include "gui/ControlView.h"

namespace gui {

class RadioView;

class OptionView : public ControlView {
 public:
  OptionView(runtime::Control& control, WindowView& window);

  QWidget* ChildArea() const override { return box_; }
  QWidget* FocusWidget() const override;
  void AddRadio(RadioView& radio);

 protected:
  void ShowValue() override;
  void ShowTexts() override;

 private:
  QGroupBox* box_;
  QButtonGroup* group_;
  std::vector<RadioView*> radios_;
};

}  // namespace gui
