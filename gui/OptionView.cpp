#include "gui/OptionView.h"

#include <QRadioButton>

#include "gui/QtText.h"
#include "gui/RadioView.h"

namespace gui {

OptionView::OptionView(runtime::Control& control, WindowView& window)
    : ControlView(control, window), box_(new QGroupBox), group_(new QButtonGroup(box_)) {
  SetWidget(box_);
}

QWidget* OptionView::FocusWidget() const {
  for (RadioView* radio : radios_) {
    if (radio->Button()->isChecked()) return radio->Button();
  }
  if (radios_.empty()) return box_;
  return radios_.front()->Button();
}

void OptionView::AddRadio(RadioView& radio) {
  radios_.push_back(&radio);
  group_->addButton(radio.Button());
}

void OptionView::ShowValue() {
  const runtime::Control* chosen = GetControl().ChosenRadio();
  // With a value no radio has, none shows checked; an exclusive group would keep one.
  group_->setExclusive(false);
  for (RadioView* radio : radios_) radio->Button()->setChecked(&radio->GetControl() == chosen);
  group_->setExclusive(true);
}

void OptionView::ShowTexts() {
  ControlView::ShowTexts();
  box_->setTitle(ToQString(GetControl().ShownText()));
}

}  // namespace gui
