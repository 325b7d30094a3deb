#pragma once
// An image control: the picture its icon names, from the image library. GUI thread only.

#include <QLabel>

#include "gui/ControlView.h"

namespace gui {

class ImageView : public ControlView {
 public:
  ImageView(runtime::Control& control, WindowView& window);

 protected:
  void ShowTexts() override;

 private:
  QLabel* label_;
};

}  // namespace gui
