#pragma once
// The view that shows a control, chosen by the control's kind. GUI thread only.

#include <memory>

#include "platform/runtime/Control.h"

namespace gui {

class ControlView;
class WindowView;

// The views of a control's sheet or option must exist already (resource order).
std::unique_ptr<ControlView> MakeControlView(runtime::Control& control, WindowView& window);

}  // namespace gui
