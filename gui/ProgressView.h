#pragma once
// A progress bar over the control's range, at its value. GUI thread only.

#include <QProgressBar>

#include "gui/ControlView.h"

namespace gui {

class ProgressView : public ControlView {
 public:
  ProgressView(runtime::Control& control, WindowView& window);

 protected:
  void ShowValue() override;
  void ShowState() override;

 private:
  QProgressBar* bar_;
};

}  // namespace gui
