#include "gui/SpinView.h"

#include "gui/QtText.h"
#include "platform/core/Text.h"

namespace gui {

SpinView::SpinView(runtime::Control& control, WindowView& window)
    : ControlView(control, window), spin_(new QSpinBox) {
  spin_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetWidget(spin_);
  QObject::connect(spin_, &QSpinBox::editingFinished, spin_, [this] {
    if (!Applying()) CommitInput();
  });
}

void SpinView::CommitInput() {
  spin_->interpretText();
  QString text = QString::number(spin_->value());
  if (text == shown_) return;
  shown_ = text;
  Act(runtime::UserAction::TypeText(Number(), ToStdString(text)));
}

void SpinView::ShowValue() {
  // The range first, so that the value is not held to an old one.
  spin_->setRange(GetControl().Low(), GetControl().High());
  bool ok = false;
  QString text = ToQString(core::Trim(GetControl().ScreenText())).remove(u',');
  int value = text.toInt(&ok);
  if (!ok) value = spin_->minimum();
  spin_->setValue(value);
  shown_ = QString::number(spin_->value());
}

void SpinView::ShowState() {
  ControlView::ShowState();
  spin_->setRange(GetControl().Low(), GetControl().High());
  spin_->setSingleStep(GetControl().Step());
  spin_->setReadOnly(GetControl().ReadOnly());
}

}  // namespace gui
