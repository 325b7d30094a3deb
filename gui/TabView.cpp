#include "gui/TabView.h"

#include "gui/QtText.h"
#include "gui/SheetView.h"
#include "gui/WindowView.h"

namespace gui {

TabView::TabView(runtime::Control& control, WindowView& window)
    : ControlView(control, window), page_(new QWidget) {
  SetWidget(page_);
  if (runtime::Control* sheet = control.Parent()) {
    if (auto* view = dynamic_cast<SheetView*>(window.ViewOf(sheet->Number()))) {
      sheet_ = view->Tabs();
    }
  }
}

void TabView::AddToSheet() {
  if (sheet_ != nullptr) sheet_->addTab(page_, ToQString(GetControl().ShownText()));
}

int TabView::Index() const {
  return sheet_ != nullptr ? sheet_->indexOf(page_) : -1;
}

void TabView::ShowState() {
  // The tab widget shows and hides its pages itself; the tab bar shows the state.
  int index = Index();
  if (index < 0) return;
  sheet_->setTabVisible(index, !GetControl().Hidden());
  sheet_->setTabEnabled(index, !GetControl().Disabled());
}

void TabView::ShowTexts() {
  int index = Index();
  if (index < 0) return;
  sheet_->setTabText(index, ToQString(GetControl().ShownText()));
  sheet_->setTabToolTip(index, ToQString(GetControl().ShownTip()));
}

}  // namespace gui
