#include "gui/CheckView.h"

#include "gui/ImageLibrary.h"
#include "gui/QtText.h"

namespace gui {

CheckView::CheckView(runtime::Control& control, WindowView& window)
    : ControlView(control, window), check_(new QCheckBox) {
  SetWidget(check_);
  QObject::connect(check_, &QCheckBox::clicked, check_, [this](bool on) {
    if (!Applying()) Act(runtime::UserAction::Check(Number(), on));
  });
}

void CheckView::ShowValue() {
  check_->setChecked(GetControl().Checked());
}

void CheckView::ShowState() {
  ControlView::ShowState();
  // A read-only check shows its state but takes no click.
  check_->setAttribute(Qt::WA_TransparentForMouseEvents, GetControl().ReadOnly());
  if (GetControl().ReadOnly()) check_->setFocusPolicy(Qt::ClickFocus);
}

void CheckView::ShowTexts() {
  ControlView::ShowTexts();
  check_->setText(ToQString(GetControl().ShownText()));
  check_->setIcon(Images().Icon(GetControl().Icon()));
}

}  // namespace gui
