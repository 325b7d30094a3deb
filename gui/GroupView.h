#pragma once
// A group as a titled box around its controls; a region as a plain frame. GUI thread
// only.

#include <QGroupBox>

#include "gui/ControlView.h"

namespace gui {

class GroupView : public ControlView {
 public:
  GroupView(runtime::Control& control, WindowView& window);

  QWidget* ChildArea() const override { return Widget(); }

 protected:
  void ShowTexts() override;

 private:
  QGroupBox* box_ = nullptr;  // none for a region
};

}  // namespace gui
