#include "gui/LabelView.h"

#include "gui/QtText.h"
#include "platform/core/Text.h"

namespace gui {

LabelView::LabelView(runtime::Control& control, WindowView& window)
    : ControlView(control, window), label_(new QLabel) {
  // Texts from the program are shown as they are, never read as markup.
  label_->setTextFormat(Qt::PlainText);
  SetWidget(label_);
}

bool LabelView::ShowsValue() const {
  return GetControl().Kind() == runtime::ControlKind::String && !GetControl().UseName().empty();
}

void LabelView::SetBuddy(QWidget* field) {
  label_->setBuddy(field);
  ShowContent();
}

void LabelView::ShowValue() {
  ShowContent();
}

void LabelView::ShowTexts() {
  ControlView::ShowTexts();
  ShowContent();
}

void LabelView::ShowContent() {
  if (ShowsValue()) {
    label_->setText(ToQString(core::Trim(GetControl().ScreenText())));
    return;
  }
  QString text = ToQString(GetControl().ShownText());
  // Only a label with a buddy turns '&' into an access key; any other shows it plainly.
  label_->setText(label_->buddy() != nullptr ? text : WithoutMnemonic(text));
}

}  // namespace gui
