#include "gui/ButtonView.h"

#include "gui/ImageLibrary.h"
#include "gui/QtText.h"

namespace gui {

ButtonView::ButtonView(runtime::Control& control, WindowView& window)
    : ControlView(control, window), button_(new QPushButton) {
  SetWidget(button_);
  button_->setAutoDefault(false);
  button_->setDefault(control.IsDefaultButton());
  QObject::connect(button_, &QPushButton::clicked, button_, [this] {
    if (!Applying()) Act(runtime::UserAction::PressButton(Number()));
  });
}

bool ButtonView::IsFieldButton() const {
  QString text = WithoutMnemonic(ToQString(GetControl().Text())).trimmed();
  return text == QStringLiteral("...") || (text.isEmpty() && !GetControl().Icon().empty());
}

void ButtonView::ShowTexts() {
  ControlView::ShowTexts();
  button_->setText(ToQString(GetControl().ShownText()));
  button_->setIcon(Images().Icon(GetControl().Icon()));
  // A button beside a field is as narrow as what it shows.
  if (IsFieldButton()) {
    button_->setFixedWidth(button_->fontMetrics().horizontalAdvance(button_->text()) +
                           button_->iconSize().width() + button_->fontMetrics().height());
  } else {
    button_->setMinimumWidth(0);
    button_->setMaximumWidth(QWIDGETSIZE_MAX);
  }
}

}  // namespace gui
