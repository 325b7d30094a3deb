#include "gui/TextBoxView.h"

#include <QTextCursor>
#include <algorithm>

#include "gui/QtText.h"
#include "platform/core/Text.h"

namespace gui {

TextBoxView::TextBoxView(runtime::Control& control, WindowView& window)
    : ControlView(control, window), edit_(new QPlainTextEdit) {
  edit_->setTabChangesFocus(true);
  SetWidget(edit_);
  QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] { HoldToLimit(); });
}

void TextBoxView::CommitInput() {
  QString text = edit_->toPlainText();
  if (text == shown_) return;
  shown_ = text;
  Act(runtime::UserAction::TypeText(Number(), ToStdString(text)));
}

void TextBoxView::HoldToLimit() {
  if (Applying() || restoring_) return;
  QString text = edit_->toPlainText();
  auto why = GetControl().RefusalOfTyped(ToStdString(text));
  if (!why) {
    fitting_ = text;
    return;
  }
  // The cursor stays where the refused edit began.
  int cursor = edit_->textCursor().position() - static_cast<int>(text.size() - fitting_.size());
  restoring_ = true;
  edit_->setPlainText(fitting_);
  restoring_ = false;
  QTextCursor at = edit_->textCursor();
  at.setPosition(std::clamp(cursor, 0, static_cast<int>(fitting_.size())));
  edit_->setTextCursor(at);
  ShowRefusal(*why);
}

void TextBoxView::ShowValue() {
  shown_ = ToQString(core::Clip(GetControl().ScreenText()));
  fitting_ = shown_;
  edit_->setPlainText(shown_);
}

void TextBoxView::ShowState() {
  ControlView::ShowState();
  edit_->setReadOnly(GetControl().ReadOnly());
}

}  // namespace gui
