#include "gui/EntryView.h"

#include <algorithm>

#include "gui/CharacterLimit.h"
#include "gui/QtText.h"
#include "platform/core/Text.h"

namespace gui {

namespace {
constexpr int kNarrowest = 4;
constexpr int kWidest = 60;
}  // namespace

void FitToPicture(QWidget& field, const core::Picture* picture) {
  if (picture == nullptr) return;
  int characters = std::clamp(picture->Width(), kNarrowest, kWidest);
  int margins = field.fontMetrics().averageCharWidth() * 3;
  field.setFixedWidth(field.fontMetrics().averageCharWidth() * characters + margins);
}

EntryView::EntryView(runtime::Control& control, WindowView& window)
    : ControlView(control, window), edit_(new QLineEdit) {
  SetWidget(edit_);
  // A password entry echoes nothing legible and offers no copy of what was typed.
  if (control.IsPassword()) edit_->setEchoMode(QLineEdit::Password);
  edit_->setValidator(new CharacterLimit(*this, edit_));
  QObject::connect(edit_, &QLineEdit::editingFinished, edit_, [this] {
    if (!Applying()) CommitInput();
  });
}

void EntryView::CommitInput() {
  if (edit_->text() == shown_) return;
  shown_ = edit_->text();
  Act(runtime::UserAction::TypeText(Number(), ToStdString(shown_)));
}

void EntryView::ShowPicture() {
  const core::Picture* picture = GetControl().GetPicture();
  FitToPicture(*edit_, picture);
  bool number = picture != nullptr && picture->GetKind() == core::Picture::Kind::Number;
  edit_->setAlignment(number ? Qt::AlignRight | Qt::AlignVCenter
                             : Qt::AlignLeft | Qt::AlignVCenter);
}

void EntryView::ShowValue() {
  // A password is shown as long as it is: its blanks are part of it, not padding.
  const std::string& text = GetControl().ScreenText();
  shown_ = ToQString(GetControl().IsPassword() ? std::string_view(text) : core::Trim(text));
  edit_->setText(shown_);
}

void EntryView::ShowState() {
  ControlView::ShowState();
  edit_->setReadOnly(GetControl().ReadOnly());
}

}  // namespace gui
