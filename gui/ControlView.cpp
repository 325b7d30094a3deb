#include "gui/ControlView.h"

#include <QApplication>

#include "gui/QtText.h"
#include "gui/WindowView.h"

namespace gui {

ControlView::ControlView(runtime::Control& control, WindowView& window)
    : control_(control), window_(window) {}

void ControlView::SetWidget(QWidget* widget) {
  widget_ = widget;
  widget_->setObjectName(ToQString(control_.Equate()));
  focusPolicy_ = widget_->focusPolicy();
}

void ControlView::Act(const runtime::UserAction& action) const {
  window_.Act(action);
}

bool ControlView::Applying() const {
  return window_.Applying();
}

const ImageLibrary& ControlView::Images() const {
  return window_.Images();
}

void ControlView::Show(unsigned changes) {
  using namespace runtime::change;
  if (changes & kList) ShowList();
  if (changes & kPicture) ShowPicture();
  if (changes & kValue) ShowValue();
  if (changes & (kSelection | kList)) ShowSelection();
  if (changes & kState) ShowState();
  if (changes & kText) ShowTexts();
  if (changes & kColour) ShowColours();
}

void ControlView::TakeFocus() {
  if (QWidget* w = FocusWidget()) w->setFocus(Qt::OtherFocusReason);
}

void ControlView::ShowRefusal(const std::string& why) const {
  window_.ShowStatus(ToQString(why));
  QApplication::beep();
}

void ControlView::ShowState() {
  widget_->setEnabled(!control_.Disabled());
  widget_->setHidden(control_.Hidden());
  // A skipped control is left out of the Tab order; a click still reaches it.
  if (focusPolicy_ & Qt::TabFocus) {
    widget_->setFocusPolicy(control_.Skip() ? Qt::ClickFocus : focusPolicy_);
  }
}

void ControlView::ShowTexts() {
  widget_->setToolTip(ToQString(control_.ShownTip()));
}

void ControlView::ShowColours() {
  // Only the roles the program colours are set; every other role, and every role once
  // the program asks for no colour again, follows the window's palette.
  QPalette palette;
  if (auto fore = ToQColor(control_.FontColor())) {
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(role, *fore);
    }
  }
  auto back = ToQColor(control_.BackColor());
  if (back) {
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
      palette.setColor(role, *back);
    }
  }
  widget_->setAutoFillBackground(back.has_value());
  widget_->setPalette(palette);
}

}  // namespace gui
