/*
 * Keeps the tab widget and the model's choice in step both ways, converting between Qt's 0-based
 * index and the 1-based choice.
 */
#include "gui/SheetView.h"

namespace gui {

SheetView::SheetView(runtime::Control& control, WindowView& window)
    : ControlView(control, window), tabs_(new QTabWidget) {
  SetWidget(tabs_);
  QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this](int index) {
    auto tabs = GetControl().Tabs();
    if (Applying() || index < 0 || index >= static_cast<int>(tabs.size())) return;
    // A tab the model already has chosen is not sent again.
    if (index + 1 == GetControl().Choice()) return;
    Act(runtime::UserAction::SelectTab(tabs[static_cast<size_t>(index)]->Number()));
  });
}

void SheetView::ShowSelection() {
  int choice = GetControl().Choice();
  if (choice >= 1 && choice <= tabs_->count()) tabs_->setCurrentIndex(choice - 1);
}

}  // namespace gui
