#include "gui/TextBoxView.h"

#include "gui/QtText.h"
#include "platform/core/Text.h"

namespace gui {

TextBoxView::TextBoxView(runtime::Control& control, WindowView& window)
    : ControlView(control, window), edit_(new QPlainTextEdit) {
  edit_->setTabChangesFocus(true);
  SetWidget(edit_);
}

void TextBoxView::CommitInput() {
  QString text = edit_->toPlainText();
  if (text == shown_) return;
  shown_ = text;
  Act(runtime::UserAction::TypeText(Number(), ToStdString(text)));
}

void TextBoxView::ShowValue() {
  shown_ = ToQString(core::Clip(GetControl().ScreenText()));
  edit_->setPlainText(shown_);
}

void TextBoxView::ShowState() {
  ControlView::ShowState();
  edit_->setReadOnly(GetControl().ReadOnly());
}

}  // namespace gui
