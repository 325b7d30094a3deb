#include "gui/ImageView.h"

#include "gui/ImageLibrary.h"

namespace gui {

ImageView::ImageView(runtime::Control& control, WindowView& window)
    : ControlView(control, window), label_(new QLabel) {
  label_->setAlignment(Qt::AlignCenter);
  SetWidget(label_);
}

void ImageView::ShowTexts() {
  ControlView::ShowTexts();
  label_->setPixmap(Images().Pixmap(GetControl().Icon()));
}

}  // namespace gui
