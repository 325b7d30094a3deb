#include "gui/GroupView.h"

#include <QFrame>

#include "gui/QtText.h"

namespace gui {

GroupView::GroupView(runtime::Control& control, WindowView& window) : ControlView(control, window) {
  if (control.Kind() == runtime::ControlKind::Group) {
    box_ = new QGroupBox;
    SetWidget(box_);
  } else {
    SetWidget(new QFrame);
  }
}

void GroupView::ShowTexts() {
  ControlView::ShowTexts();
  if (box_ != nullptr) box_->setTitle(ToQString(GetControl().ShownText()));
}

}  // namespace gui
