#include "gui/ProgressView.h"

#include <algorithm>

namespace gui {

ProgressView::ProgressView(runtime::Control& control, WindowView& window)
    : ControlView(control, window), bar_(new QProgressBar) {
  SetWidget(bar_);
}

void ProgressView::ShowValue() {
  bar_->setRange(GetControl().Low(), GetControl().High());
  long long value = GetControl().Value().AsNumber().ToInteger();
  bar_->setValue(
      static_cast<int>(std::clamp<long long>(value, GetControl().Low(), GetControl().High())));
}

void ProgressView::ShowState() {
  ControlView::ShowState();
  ShowValue();
}

}  // namespace gui
