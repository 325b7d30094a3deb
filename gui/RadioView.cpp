/*
 * Wraps a radio button that joins its parent option's view when built and reports clicks as
 * SelectRadio actions under its own number.
 */
#include "gui/RadioView.h"

#include "gui/ImageLibrary.h"
#include "gui/OptionView.h"
#include "gui/QtText.h"
#include "gui/WindowView.h"

namespace gui {

RadioView::RadioView(runtime::Control& control, WindowView& window)
    : ControlView(control, window), button_(new QRadioButton) {
  SetWidget(button_);
  if (runtime::Control* option = control.Parent()) {
    // The option's view must be found at this point; otherwise the radio is left out of the
    // option's group without an error.
    if (auto* view = dynamic_cast<OptionView*>(window.ViewOf(option->Number()))) {
      view->AddRadio(*this);
    }
  }
  QObject::connect(button_, &QRadioButton::clicked, button_, [this] {
    if (!Applying()) Act(runtime::UserAction::SelectRadio(Number()));
  });
}

int RadioView::FocusNumber() const {
  const runtime::Control* option = GetControl().Parent();
  return option != nullptr ? option->Number() : Number();
}

void RadioView::ShowTexts() {
  ControlView::ShowTexts();
  button_->setText(ToQString(GetControl().ShownText()));
  button_->setIcon(Images().Icon(GetControl().Icon()));
}

}  // namespace gui
