#pragma once
// A sheet as a tab widget whose pages are its tabs; bringing a tab to the front sends
// the tab, and the model's choice shows the tab in front. GUI thread only.

#include <QTabWidget>

#include "gui/ControlView.h"

namespace gui {

class SheetView : public ControlView {
 public:
  SheetView(runtime::Control& control, WindowView& window);

  QTabWidget* Tabs() const { return tabs_; }

 protected:
  void ShowSelection() override;

 private:
  QTabWidget* tabs_;
};

}  // namespace gui
