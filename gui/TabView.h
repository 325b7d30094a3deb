#pragma once
// One tab of a sheet: a page of the sheet's tab widget, its caption the tab's text; a
// hidden or disabled tab is hidden or disabled in the tab bar. GUI thread only.

#include <QTabWidget>

#include "gui/ControlView.h"

namespace gui {

class TabView : public ControlView {
 public:
  TabView(runtime::Control& control, WindowView& window);

  QWidget* ChildArea() const override { return page_; }
  // Adds the page to the sheet; the layout calls it in the order of the tabs.
  void AddToSheet();

 protected:
  void ShowState() override;
  void ShowTexts() override;

 private:
  int Index() const;

  QWidget* page_;
  QTabWidget* sheet_ = nullptr;
};

}  // namespace gui
